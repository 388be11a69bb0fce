// The answer of --trouver: the scales that hold a chart's chords.
#pragma once

#include <span>

#include "harmony/chords.h"

// Writes, one a line, every scale of the menus whose report holds all the
// `chords` (at least one): the scale, then the numeral of each chord in it, in
// the order given; the scales on the first chord's root come first, then the
// others in the menus' order. When none does, one line says so. Returns
// whether any did.
bool WriteScalesHolding(std::span<const ChordPitches> chords);
