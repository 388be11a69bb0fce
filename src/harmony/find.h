// The scales that hold a chart's chords, the likely key first: the question
// of the report the other way round.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "harmony/chords.h"
#include "harmony/scales.h"
#include "harmony/spelling.h"

// Every scale the program knows, on each of the twelve tonics.
inline constexpr std::size_t kScalesOnTonics = 12 * kScaleCount;

// A scale found for a chart, and whether it opens a line of the answer or
// joins the line above it, the same notes from another tonic.
struct FoundScale {
  Spelled tonic;       // spelled as the chart spells it where it names it
  std::int32_t scale;  // its number (scales.h)
  int held;            // how many of the chart's chords it holds
  bool opens_a_line;
};

// The notes of scale `scale` on the tonic of pitch `tonic` (0 to 11), bit n
// for pitch n.
unsigned NotesDeLaGamme(std::int32_t scale, int tonic);

// How a musician hears a chart in a scale: 2 if the last chord's root is the
// scale's tonic, 1 more if the first chord's is, and 3 more for the major
// and the natural minor, 1 for the other modes of the major and for the
// harmonic and the melodic minor, 0 for the other scales.
int Vraisemblance(std::span<const Chord> chords, int tonic, std::int32_t scale);

// The scales that hold every one of the `chords` (at least one), or, when
// none does, those that hold the most of them (at most three lines), into
// `out`, in the order of the answer; returns how many. A chord is held when
// all its notes, the bass included, lie in the scale. The lines come by
// number of chords held, then by Vraisemblance, then with fewer accidentals
// first, then in the order of the scales' table, then by key; the scales of
// the same notes follow the first of them, from its tonic up.
std::size_t GammesContenant(std::span<const Chord> chords,
                            std::span<FoundScale, kScalesOnTonics> out);
