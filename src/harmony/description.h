// A scale described once, as every view shows it: its notes, intervals and
// parent key, its seven degrees with their chords and numerals, and every
// catalogue chord on it with its notes. The views walk it and write; none of
// them asks harmony again.
#pragma once

#include <cstddef>
#include <string_view>

#include "harmony/chords.h"
#include "harmony/spelling.h"

// A text held in the description itself, so that it copies with it.
struct Text {
  char bytes[kNameSize] = {};
  std::size_t size = 0;
  std::string_view view() const { return {bytes, size}; }
};

struct DegreeDescription {
  DegreeChord chord;          // its triad and seventh chord, spelled
  Text numeral;               // "bIII", "vi°"
  std::string_view triad;     // the triad's symbol: "", "m", "dim", "aug"
  std::string_view seventh;   // the seventh chord's: "maj7", "m7b5"...
  std::string_view interval;  // above the tonic, against the major scale's
};

struct ChordDescription {
  const Formula* formula;  // its text and symbol
  int group;               // its catalogue group, 1 to 7
  int degree;              // the scale's degree it lies on, 0 to 6
  Spelled notes[7];        // from its root, in the formula's order
  int count;
};

// The most chords a description holds: every chord type on every degree.
inline constexpr std::size_t kDescribedChords = 7 * kFormulaCount;

struct Description {
  Scale scale;
  Spelled parent;  // the parent key's or mother scale's tonic, or the tonic
  std::string_view family;  // the family's name, as the JSON gives it
  int mother_mode;          // the scale's mode in its mother scale, 1 to 7;
                            // 0 for the menus' modes and the mothers
  std::int32_t mother;      // the mother scale's number where mother_mode
  DegreeDescription degrees[7];  // for a seven-note scale
  int degree_count;              // 7, or 0 for five or six notes
  // For the menus' modes the catalogue's 90, in the report's order (by
  // group); for the others every chord type of the catalogue whose notes, as
  // spelled, all are the scale's, degree by degree, group n on degree n.
  ChordDescription chords[kDescribedChords];
  std::size_t chord_count;
};

// The description of `scale`.
Description DecrireLaGamme(const Scale& scale);
