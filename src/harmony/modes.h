// The seven modes and the scale report. The report lists the chords of a major
// key only, so a scale in another mode is reported through its parent major
// key: the major key that holds the chosen key on one of its degrees.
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

struct ModeName {
  std::string_view name;  // in lower case, without accents
  std::int32_t mode;
};

// The names a musician gives the modes, in French and in English, with their
// short and feminine forms.
// clang-format off
inline constexpr ModeName kModeNames[] = {
    {"majeur", MAJEUR},         {"major", MAJEUR},      {"ionien", MAJEUR},
    {"ionian", MAJEUR},         {"maj", MAJEUR},        {"majeure", MAJEUR},
    {"ion", MAJEUR},            {"ionique", MAJEUR},    {"ionienne", MAJEUR},
    {"mineur", MINEUR},         {"minor", MINEUR},      {"eolien", MINEUR},
    {"aeolian", MINEUR},        {"min", MINEUR},        {"mineure", MINEUR},
    {"aeo", MINEUR},            {"aeolien", MINEUR},    {"eolienne", MINEUR},
    {"dorien", DORIAN},         {"dorian", DORIAN},     {"dor", DORIAN},
    {"dorienne", DORIAN},
    {"locrien", LOCRIAN},       {"locrian", LOCRIAN},   {"loc", LOCRIAN},
    {"locrienne", LOCRIAN},
    {"lydien", LYDIAN},         {"lydian", LYDIAN},     {"lyd", LYDIAN},
    {"lydienne", LYDIAN},
    {"mixolydien", MIXOLYDIAN}, {"mixolydian", MIXOLYDIAN},
    {"mixolyd", MIXOLYDIAN},    {"mix", MIXOLYDIAN},    {"mixolydienne", MIXOLYDIAN},
    {"phrygien", PHRYGIAN},     {"phrygian", PHRYGIAN}, {"phr", PHRYGIAN},
    {"phrygienne", PHRYGIAN},
};
// clang-format on

// The mode 1 to 7 that a name in that table spells, 0 for none.
std::int32_t ModeDuNom(std::string_view nom);

// The parent major key of `tonalite` in `mode`; the key itself for a number
// that names no mode.
std::int32_t TonaliteMajeureParente(std::int32_t tonalite, std::int32_t mode);

// Writes the scale report as the dialogue has it: two line feeds that part it
// from the mode question, the heading line naming the chosen scale (neither
// for a number that names no mode), then the chords of the parent major key.
void Magammecontient(std::int32_t mafonda, std::int32_t mode);

// The report alone, as the command line writes it: the same without the two
// line feeds that open it.
void EcrireLeRapportSeul(std::int32_t tonalite, std::int32_t mode);
