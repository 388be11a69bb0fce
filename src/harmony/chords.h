// The chord catalogue: the chords that the tool offers on the seven degrees of
// a major key.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "harmony/spelling.h"

// Writes the chords of the major key `tonalite`, degree by degree: one line a
// chord, an empty line after each degree and one more at the end.
void EcrireLesAccords(std::int32_t tonalite);

// The catalogue's groups, 1 to 7, one a degree of the major key in scale
// order: the semitones from the key up to the degree, and its texts in
// printing order (" majeur.\n").
inline constexpr int kGroups = 7;
std::int32_t EcartDuGroupe(int group);
std::span<const std::string_view> TextesDuGroupe(int group);

// What a catalogue text means: the chord symbol that follows the root's name
// ("maj7" for " majeur 7th.\n") and the chord's intervals above its root, as
// musicians name them ("1 3 5 7"); every text of the catalogue has one.
struct Formula {
  std::string_view text;
  std::string_view symbol;
  std::string_view intervals;
};
const Formula& FormuleDe(std::string_view text);

// The chord's notes spelled above `root`, in the order of its formula, into
// `notes`; returns how many (at most 7).
int NotesDeLaFormule(const Formula& formula, Spelled root, Spelled (&notes)[7]);

// An interval as musicians name it ("b3", "#11", "13"); false for none.
bool IntervalleDuNom(std::string_view nom, Interval& interval);
