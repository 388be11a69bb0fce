#include "harmony/modes.h"

#include "console/console.h"
#include "harmony/chords.h"
#include "harmony/notes.h"

namespace {

const Mode* Trouver(std::int32_t mode) {
  if (mode < MAJEUR || mode > PHRYGIAN) return nullptr;
  return &kModes[mode - MAJEUR];
}

}  // namespace

std::int32_t TonaliteMajeureParente(std::int32_t tonalite, std::int32_t mode) {
  const Mode* m = Trouver(mode);
  return m ? NoteAuDessus(tonalite, m->offset) : tonalite;
}

std::int32_t ModeDuNom(std::string_view nom) {
  for (const ModeName& name : kModeNames)
    if (name.name == nom) return name.mode;
  return 0;
}

void Magammecontient(std::int32_t mafonda, std::int32_t mode) {
  if (Trouver(mode)) console::Write("\n\n");
  EcrireLeRapportSeul(mafonda, mode);
}

void EcrireLeRapportSeul(std::int32_t tonalite, std::int32_t mode) {
  if (const Mode* m = Trouver(mode)) {
    console::Write("La gamme de ");
    Rapportafonda(tonalite);
    console::Write(m->heading);
  }
  const std::int32_t parente = TonaliteMajeureParente(tonalite, mode);
  EcrireLesAccords(parente);
}
