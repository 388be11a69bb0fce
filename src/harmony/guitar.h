// A guitar in standard tuning, its strings as guitarists read them, the high
// E first.
#pragma once

#include <string_view>

#include "harmony/spelling.h"

// The open strings' pitch classes and their names.
inline constexpr int kGuitarStrings[6] = {4, 11, 7, 2, 9, 4};
inline constexpr std::string_view kGuitarStringNames[6] = {"e", "B", "G",
                                                           "D", "A", "E"};

// The degree (0 to 6) of the scale's note that sounds on `string` (0 for the
// high E) at `fret` (0 for the open string); -1 when no note of it does.
int DegreSurLeManche(const Scale& scale, int string, int fret);
