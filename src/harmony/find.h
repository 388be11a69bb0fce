// The scales that hold a song's chords: the question of the report the other
// way round.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "harmony/chords.h"

// A scale of the menus: its key (1 to 12) and its mode (1 to 7).
struct ScaleOfTheMenus {
  std::int32_t tonalite;
  std::int32_t mode;
};

// Every pair of the menus.
inline constexpr std::size_t kMenuPairs = 12 * 7;

// The scales of the menus whose report holds all the `chords` (at least one),
// into `out`: those on the first chord's root first, then the others in the
// menus' order. Returns how many.
std::size_t GammesContenant(std::span<const ChordPitches> chords,
                            std::span<ScaleOfTheMenus, kMenuPairs> out);
