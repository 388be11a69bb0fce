#include "harmony/notes.h"

#include <cstdint>

#include "console/console.h"

namespace {

constexpr std::string_view kNames[12] = {
    "C  ", "C# ", "D  ", "D# ", "E  ", "F  ",
    "F# ", "G  ", "G# ", "A  ", "A# ", "B  ",
};

constexpr std::int32_t kLastNamed = 36;

struct NaturalName {
  std::string_view name;
  std::int32_t note;
};

// The natural notes by letter and by solfege syllable; sharps and flats are
// these with "#" or "b" after them.
constexpr NaturalName kNaturalNames[] = {
    {"c", DO},  {"d", RE},    {"e", MI},  {"f", FA},  {"g", SOL},
    {"a", LA},  {"b", SI},    {"do", DO}, {"re", RE}, {"mi", MI},
    {"fa", FA}, {"sol", SOL}, {"la", LA}, {"si", SI},
};

std::int32_t NoteNaturelle(std::string_view name) {
  for (const NaturalName& natural : kNaturalNames)
    if (natural.name == name) return natural.note;
  return 0;
}

}  // namespace

std::string_view NomDeNote(std::int32_t note) {
  if (note < DO || note > kLastNamed) return {};
  return kNames[(note - DO) % 12];
}

std::int32_t NoteDuNom(std::string_view nom) {
  if (const std::int32_t natural = NoteNaturelle(nom)) return natural;
  if (nom.size() < 2) return 0;
  const std::int32_t note = NoteNaturelle(nom.substr(0, nom.size() - 1));
  if (note == 0) return 0;
  // One semitone up or down, in the same twelve: B# is C, Cb is B.
  if (nom.back() == '#') return note == SI ? DO : note + 1;
  if (nom.back() == 'b') return note == DO ? SI : note - 1;
  return 0;
}

void Rapportafonda(std::int32_t i) { console::Write(NomDeNote(i)); }

std::int32_t NoteAuDessus(std::int32_t note, std::int32_t semitones) {
  const std::int64_t sum = std::int64_t{note} + semitones;
  return sum > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(sum);
}
