// The chord catalogue: the chords that the tool offers on the seven degrees of
// a major key, what each of its texts means, and the reading of a chord as
// musicians write it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "harmony/notes.h"
#include "harmony/spelling.h"

// The catalogue's groups, 1 to 7, one a degree of the major key in scale
// order, and the texts of group `group` in printing order (" majeur.\n").
inline constexpr int kGroups = 7;
std::span<const std::string_view> TextesDuGroupe(int group);

// Room for the longest listing of a major key's chords (checked against the
// catalogue where it stands).
inline constexpr std::size_t kListingSize = 3072;

// The chords of the major key `parente`, degree by degree, as the report
// prints them: one line a chord, an empty line after each degree and one more
// at the end, put into `out`; returns the size.
std::size_t ListeDesAccords(std::int32_t parente,
                            std::span<char, kListingSize> out);

// What a catalogue text means: the chord symbol that follows the root's name
// ("maj7" for " majeur 7th.\n") and the chord's intervals above its root, as
// musicians name them ("1 3 5 7"); every text of the catalogue has one.
struct Formula {
  std::string_view text;
  std::string_view symbol;
  std::string_view intervals;
  Intervals steps;

  constexpr Formula(std::string_view text, std::string_view symbol,
                    std::string_view intervals)
      : text(text), symbol(symbol), intervals(intervals), steps(intervals) {}
};
const Formula& FormuleDe(std::string_view text);

// Every formula of the catalogue, each chord type once, in the table's order.
inline constexpr std::size_t kFormulaCount = 42;
std::span<const Formula, kFormulaCount> LesFormules();

// The chord's notes spelled above `root`, in the order of its formula, into
// `notes`; returns how many (at most 7).
int NotesDeLaFormule(const Formula& formula, Spelled root, Spelled (&notes)[7]);

// A chord by its pitches: its root's (0 for C to 11 for B) and those of all
// its notes, bit n standing for n semitones above C.
struct ChordPitches {
  int root;
  unsigned pitches;
};

// Reads a chord as musicians write it: a root (a letter or a solfege name,
// with "#", "b" or their signs) and a symbol, in the case it is typed ("Am",
// "Amin", "A-", "CM7", "C7M", "B\xc3\xb8", "solm7", every symbol that the
// views print). False for none.
bool AccordDuNom(std::string_view nom, ChordPitches& chord);

// Whether the report of `tonalite` (1 to 12) in `mode` (1 to 7) has a chord
// of the same root pitch and the same notes.
bool RapportContient(std::int32_t tonalite, std::int32_t mode,
                     ChordPitches chord);
