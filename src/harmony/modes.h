// The seven modes. The report lists the chords of a major key only, so a
// scale in another mode is reported through its parent major key: the major
// key that holds the chosen key on one of its degrees.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::int32_t MAJEUR = 1;
inline constexpr std::int32_t MINEUR = 2;
inline constexpr std::int32_t DORIAN = 3;
inline constexpr std::int32_t LOCRIAN = 4;
inline constexpr std::int32_t LYDIAN = 5;
inline constexpr std::int32_t MIXOLYDIAN = 6;
inline constexpr std::int32_t PHRYGIAN = 7;

struct Mode {
  std::string_view menu_line;  // the mode's line in the mode menu
  std::string_view heading;    // follows the key's name in the heading line
  std::int32_t offset;         // semitones up from the key to the parent key
  std::string_view name;       // its French name, as the scale views give it
};

// Mode number n is entry n - 1.
inline constexpr Mode kModes[] = {
    {"Majeur   : 1\n", "  majeur contient :\n\n", 0, "majeur"},
    {"Mineur   : 2\n", "  mineur aeolian contient :\n\n", 3, "mineur"},
    {"Dorian   : 3\n", "  dorian contient :\n\n", 10, "dorien"},
    {"Locrian  : 4\n", "  locrian contient :\n\n", 1, "locrien"},
    {"Lydian   : 5\n", "  lydian contient :\n\n", 7, "lydien"},
    {"Mixolyd  : 6\n", "  mixolydian contient :\n\n", 5, "mixolydien"},
    {"Phrygian : 7\n", "  phrygian contient :\n\n", 8, "phrygien"},
};

// The entry of mode number `mode`, or nullptr for a number that names none.
const Mode* ModeDuNumero(std::int32_t mode);

// The mode 1 to 7 that a name spells, 0 for none: the names a musician gives
// the modes, in French and in English, with their short and feminine forms,
// in lower case and without accents.
std::int32_t ModeDuNom(std::string_view nom);

// The parent major key of `tonalite` in `mode`; the key itself for a number
// that names no mode. The one place where the parent key is reckoned.
std::int32_t TonaliteMajeureParente(std::int32_t tonalite, std::int32_t mode);
