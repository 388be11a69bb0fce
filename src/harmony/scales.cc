/*
 * Looks up scale numbers by name and finds a scale's mother scale. GammeDuNom tries the mode names
 * first, so the menus' modes keep numbers 1 to 7, then this file's table of the other scales'
 * names; GammeMere counts back from a scale to its family's first entry using the degree in
 * kScaleKinds.
 */
#include "harmony/scales.h"

#include "harmony/modes.h"

namespace {

// The numbers in kScaleNames are positions in kScaleKinds plus one, so they must move with that
// table's order. Where an escaped byte precedes a digit, the literal is split in two, since a hex
// escape would otherwise take the digit too.
struct ScaleName {
  std::string_view name;  // in lower case, without accents
  std::int32_t scale;
};

// The names of the scales outside the menus, in French and in English, with
// the other names musicians give them ("\xe2\x99\xae" is the natural sign).
// clang-format off
constexpr ScaleName kScaleNames[] = {
    {"mineur harmonique", 8},     {"harmonic minor", 8},
    {"locrien 6", 9},             {"locrian 6", 9},
    {"locrien \xe2\x99\xae" "6", 9}, {"locrian \xe2\x99\xae" "6", 9},
    {"locrien #6", 9},
    {"ionien augmente", 10},      {"ionian augmented", 10},
    {"ionien #5", 10},            {"ionian #5", 10},
    {"dorien #4", 11},            {"dorian #4", 11},
    {"dorien #11", 11},           {"ukrainien", 11},
    {"phrygien dominant", 12},    {"phrygian dominant", 12},
    {"espagnol", 12},             {"spanish", 12},
    {"phrygien majeur", 12},
    {"lydien #2", 13},            {"lydian #2", 13},
    {"lydien #9", 13},            {"lydian #9", 13},
    {"ultralocrien", 14},         {"ultralocrian", 14},
    {"super locrien bb7", 14},    {"superlocrien bb7", 14},
    {"mineur melodique", 15},     {"melodic minor", 15},
    {"mineur jazz", 15},          {"jazz minor", 15},
    {"dorien b2", 16},            {"dorian b2", 16},
    {"phrygien #6", 16},          {"phrygian #6", 16},
    {"lydien augmente", 17},      {"lydian augmented", 17},
    {"lydien #5", 17},            {"lydian #5", 17},
    {"lydien dominant", 18},      {"lydian dominant", 18},
    {"lydien b7", 18},            {"lydian b7", 18},
    {"acoustique", 18},           {"acoustic", 18},
    {"mixolydien b6", 19},        {"mixolydian b6", 19},
    {"mixolydien b13", 19},       {"hindou", 19},
    {"locrien #2", 20},           {"locrian #2", 20},
    {"locrien \xe2\x99\xae" "2", 20}, {"locrian \xe2\x99\xae" "2", 20},
    {"demi-diminue", 20},         {"half diminished", 20},
    {"altere", 21},               {"altered", 21},
    {"superlocrien", 21},         {"super locrien", 21},
    {"super locrian", 21},        {"superlocrian", 21},
    {"pentatonique majeure", 22}, {"penta majeure", 22},
    {"major pentatonic", 22},     {"pentatonic major", 22},
    {"pentatonique mineure", 23}, {"penta mineure", 23},
    {"minor pentatonic", 23},     {"pentatonic minor", 23},
    {"blues", 24},                {"blues mineur", 24},
    {"minor blues", 24},          {"blues minor", 24},
    {"blues majeur", 25},         {"major blues", 25},
    {"blues major", 25},
};
// clang-format on

}  // namespace

std::int32_t GammeMere(std::int32_t scale) {
  // Relies on each family sitting in kScaleKinds in degree order with its mother first: altéré
  // (21), degree 6, gives 15, mineur mélodique. The scale must be 1 to kScaleCount, as
  // GenreDeGamme indexes without a check.
  return scale - GenreDeGamme(scale).degree_in_mother;
}

std::int32_t GammeDuNom(std::string_view nom) {
  if (const std::int32_t mode = ModeDuNom(nom)) return mode;
  // Several names share a number; the first exact match wins, and any name not in the table gives
  // 0.
  for (const ScaleName& name : kScaleNames)
    if (name.name == nom) return name.scale;
  return 0;
}
