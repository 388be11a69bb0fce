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
  Text numeral;               // "bIII", "vi\xf8"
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

// Every text of the catalogue.
inline constexpr std::size_t kCatalogueChords = 90;

struct Description {
  Scale scale;
  Spelled parent;  // the parent major key's tonic, spelled within the scale
  DegreeDescription degrees[7];
  ChordDescription chords[kCatalogueChords];  // the report's order: by group
  std::size_t chord_count;
};

// The description of `scale`.
Description DecrireLaGamme(const Scale& scale);
