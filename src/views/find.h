// The answers about a chart: the scales that hold its chords, and the chart
// moved to another key.
#pragma once

#include <span>

#include "harmony/chords.h"

// Writes the scales that hold all the `chords` (at least one), the likely
// key first: one line a scale, its tonic and its name, then the numeral of
// each chord in it, in the order given; the scales of the same notes on one
// line under it ("  aussi : D dorien, E phrygien"). When none holds them
// all, a line says so, then the (at most three) lines of those that hold the
// most, each chord outside in brackets ("[Ab]"). Names in solfege with
// `solfege` or when the first chord is typed so. Returns whether a scale
// holds them all.
bool WriteScalesHolding(std::span<const Chord> chords, bool solfege);

// Writes the chart moved by `semitones` (-11 to 11), on one line: each symbol
// as typed, its root and its bass moved, spelled in the chart's first scale
// moved, under the name of fewer accidentals.
void WriteTransposed(std::span<const Chord> chords, int semitones);
