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

// A chord as a chart writes it, read: its notes, and where and how its root
// and its bass were typed, so that an answer can name it or move it.
struct Chord {
  int root = 0;           // the root's pitch class, 0 (C) to 11 (B)
  unsigned pitches = 0;   // every note, the bass included: bit n for pitch n
  unsigned above = 0;     // the notes above the root, without the bass: bit n
                          // for n semitones
  Spelled root_name;      // as typed: "Eb" is E flat, not D sharp
  bool solfege = false;   // the root typed in do re mi
  std::string_view text;  // the whole symbol, as typed
  std::size_t root_size = 0;  // the bytes of `text` that name the root
  std::string_view symbol;    // between the root and the bass, as typed ("m7")
  bool has_bass = false;      // a bass after a slash: "C/E"
  Spelled bass;
};

// Reads a chord as musicians write it: a root (a letter or a solfege name,
// with "#", "b", their signs or the words), a symbol in the case it is typed
// ("Am", "Amin", "A-", "CM7", "C7M", "B\xc3\xb8", "solm7", "C7(b9)", every
// symbol that the views print), and maybe a bass after a slash ("C/E").
// False for none.
bool AccordDuNom(std::string_view nom, Chord& chord);

// The Roman numeral of a chord in a scale, in pieces: the degree's
// accidental and numeral against the major scale of the tonic ("b" "III"),
// upper case for a chord with a major third or none, lower case for a minor
// one; then its quality: a seventh chord's ("maj7", "7", "ø7", "°7"), a
// triad's ("°" for a diminished one, "+" for an augmented one), or, for any
// other chord, the rest of its symbol as typed ("9", "add9", "sus4"); then,
// for a slash chord, the bass's interval above the root: its number alone
// where the bass is a note of the chord ("3" for C/E), named against the
// major scale where not ("b7" for C/Bb). In UTF-8.
// REQUIRES: the chord's root on the scale.
struct Numeral {
  std::string_view accidental;
  std::string_view degree;
  std::string_view quality;
  std::string_view rest;
  std::string_view bass;  // empty without one
};
Numeral ChiffreDeLAccord(const Scale& scale, const Chord& chord);
