// Every scale the program knows, each as its intervals from the tonic: the
// seven modes of the menus first (the family "majeur", in the menus' order,
// so that scale numbers 1 to 7 are the menus' mode numbers), then the
// harmonic and the melodic minor with their modes, the pentatonics and the
// blues.
#pragma once

#include <cstdint>
#include <string_view>

struct ScaleKind {
  std::string_view name;       // French, as the views print it (UTF-8)
  std::string_view family;     // the family's name, as the JSON gives it
  std::string_view intervals;  // from the tonic, as musicians name them
  int degree_in_mother;        // its tonic's degree (0 to 6) in the family's
                               // mother scale; -1 for a scale of its own
};

// Scale number n is entry n - 1.
// clang-format off
inline constexpr ScaleKind kScaleKinds[] = {
    {"majeur",                "majeur", "1 2 3 4 5 6 7",        0},
    {"mineur",                "majeur", "1 2 b3 4 5 b6 b7",     5},
    {"dorien",                "majeur", "1 2 b3 4 5 6 b7",      1},
    {"locrien",               "majeur", "1 b2 b3 4 b5 b6 b7",   6},
    {"lydien",                "majeur", "1 2 3 #4 5 6 7",       3},
    {"mixolydien",            "majeur", "1 2 3 4 5 6 b7",       4},
    {"phrygien",              "majeur", "1 b2 b3 4 5 b6 b7",    2},
    {"mineur harmonique",     "mineur harmonique", "1 2 b3 4 5 b6 7",     0},
    {"locrien 6",             "mineur harmonique", "1 b2 b3 4 b5 6 b7",   1},
    {"ionien augmenté",     "mineur harmonique", "1 2 3 4 #5 6 7",      2},
    {"dorien #4",             "mineur harmonique", "1 2 b3 #4 5 6 b7",    3},
    {"phrygien dominant",     "mineur harmonique", "1 b2 3 4 5 b6 b7",    4},
    {"lydien #2",             "mineur harmonique", "1 #2 3 #4 5 6 7",     5},
    {"ultralocrien",          "mineur harmonique", "1 b2 b3 b4 b5 b6 bb7", 6},
    {"mineur mélodique",     "mineur mélodique", "1 2 b3 4 5 6 7",      0},
    {"dorien b2",             "mineur mélodique", "1 b2 b3 4 5 6 b7",    1},
    {"lydien augmenté",      "mineur mélodique", "1 2 3 #4 #5 6 7",     2},
    {"lydien dominant",       "mineur mélodique", "1 2 3 #4 5 6 b7",     3},
    {"mixolydien b6",         "mineur mélodique", "1 2 3 4 5 b6 b7",     4},
    {"locrien #2",            "mineur mélodique", "1 2 b3 4 b5 b6 b7",   5},
    {"altéré",               "mineur mélodique", "1 b2 b3 b4 b5 b6 b7", 6},
    {"pentatonique majeure",  "pentatonique majeure", "1 2 3 5 6",       -1},
    {"pentatonique mineure",  "pentatonique mineure", "1 b3 4 5 b7",     -1},
    {"blues",                 "blues", "1 b3 4 b5 5 b7",                 -1},
    {"blues majeur",          "blues majeur", "1 2 b3 3 5 6",            -1},
};
// clang-format on

inline constexpr std::int32_t kScaleCount = std::size(kScaleKinds);

// The first scale number outside the menus.
inline constexpr std::int32_t kFirstOutsideTheMenus = 8;

// The entry of scale number `scale` (1 to kScaleCount).
inline const ScaleKind& GenreDeGamme(std::int32_t scale) {
  return kScaleKinds[scale - 1];
}

// The number of the family's mother scale (its degree_in_mother 0), for a
// scale outside the menus that has one; the menus' modes have the parent
// major key instead.
std::int32_t GammeMere(std::int32_t scale);

// The scale that a name spells, 1 to kScaleCount, 0 for none: the menus'
// modes by any of their names, the others by theirs, in French and English,
// in lower case and without accents, in one or more words.
std::int32_t GammeDuNom(std::string_view nom);
