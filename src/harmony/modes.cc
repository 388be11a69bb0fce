/*
 * Maps mode names and numbers to the seven menu modes, and reckons a key's parent major key from
 * its mode's offset; both number lookups go through one range check.
 */
#include "harmony/modes.h"

#include "harmony/notes.h"

namespace {

// Names are compared byte for byte, so a name must already be lower case and unaccented to match.
struct ModeName {
  std::string_view name;  // in lower case, without accents
  std::int32_t mode;
};

// The names a musician gives the modes, in French and in English, with their
// short and feminine forms.
// clang-format off
constexpr ModeName kModeNames[] = {
    {"majeur", MAJEUR},         {"major", MAJEUR},      {"ionien", MAJEUR},
    {"ionian", MAJEUR},         {"maj", MAJEUR},        {"majeure", MAJEUR},
    {"ion", MAJEUR},            {"ionique", MAJEUR},    {"ionienne", MAJEUR},
    {"mineur", MINEUR},         {"minor", MINEUR},      {"eolien", MINEUR},
    {"aeolian", MINEUR},        {"min", MINEUR},        {"mineure", MINEUR},
    {"aeo", MINEUR},            {"aeolien", MINEUR},    {"eolienne", MINEUR},
    {"dorien", DORIAN},         {"dorian", DORIAN},     {"dor", DORIAN},
    {"dorienne", DORIAN},
    {"locrien", LOCRIAN},       {"locrian", LOCRIAN},   {"loc", LOCRIAN},
    {"locrienne", LOCRIAN},
    {"lydien", LYDIAN},         {"lydian", LYDIAN},     {"lyd", LYDIAN},
    {"lydienne", LYDIAN},
    {"mixolydien", MIXOLYDIAN}, {"mixolydian", MIXOLYDIAN},
    {"mixolyd", MIXOLYDIAN},    {"mix", MIXOLYDIAN},    {"mixolydienne", MIXOLYDIAN},
    {"phrygien", PHRYGIAN},     {"phrygian", PHRYGIAN}, {"phr", PHRYGIAN},
    {"phrygienne", PHRYGIAN},
};
// clang-format on

const Mode* Trouver(std::int32_t mode) {
  // Numbers outside 1 to 7 give nullptr, which ModeDuNumero returns as is and
  // TonaliteMajeureParente treats as no mode.
  if (mode < MAJEUR || mode > PHRYGIAN) return nullptr;
  return &kModes[mode - MAJEUR];
}

}  // namespace

const Mode* ModeDuNumero(std::int32_t mode) { return Trouver(mode); }

std::int32_t TonaliteMajeureParente(std::int32_t tonalite, std::int32_t mode) {
  const Mode* m = Trouver(mode);
  // The offset is added without reducing modulo 12: A (10) in mineur, offset 3, gives 13, which
  // names C again.
  return m ? NoteAuDessus(tonalite, m->offset) : tonalite;
}

std::int32_t ModeDuNom(std::string_view nom) {
  for (const ModeName& name : kModeNames)
    if (name.name == nom) return name.mode;
  // 0 cannot be a mode, as MAJEUR is 1.
  return 0;
}
