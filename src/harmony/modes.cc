#include "harmony/modes.h"

#include "console/console.h"
#include "harmony/chords.h"
#include "harmony/notes.h"

namespace {

const Mode* Find(std::int32_t mode) {
  if (mode < MAJEUR || mode > PHRYGIAN) return nullptr;
  return &kModes[mode - MAJEUR];
}

}  // namespace

std::int32_t TonaliteMajeureParente(std::int32_t key, std::int32_t mode) {
  const Mode* m = Find(mode);
  return m ? NoteAuDessus(key, m->offset) : key;
}

void Magammecontient(std::int32_t mafonda, std::int32_t mode) {
  if (const Mode* m = Find(mode)) {
    console::Write("\n\nLa gamme de ");
    Rapportafonda(mafonda);
    console::Write(m->heading);
  }
  EcrireLesAccords(TonaliteMajeureParente(mafonda, mode));
}
