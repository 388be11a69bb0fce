// Note numbers and their names. A note number is a count of semitones:
// 1 to 12 are C to B, 13 to 24 and 25 to 36 name the same twelve again, and no
// other number has a name. Sums of notes and offsets are never reduced
// modulo 12: a key past B keeps its number (and, past 36, has no name); only
// the naming and the pitch classes that the searches compare reduce.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::int32_t DO = 1;
inline constexpr std::int32_t DODI = 2;
inline constexpr std::int32_t RE = 3;
inline constexpr std::int32_t REDI = 4;
inline constexpr std::int32_t MI = 5;
inline constexpr std::int32_t FA = 6;
inline constexpr std::int32_t FADI = 7;
inline constexpr std::int32_t SOL = 8;
inline constexpr std::int32_t SOLDI = 9;
inline constexpr std::int32_t LA = 10;
inline constexpr std::int32_t LADI = 11;
inline constexpr std::int32_t SI = 12;

// The note-name field of `note`: three characters ("C  ", "C# ") for 1 to 36,
// empty for every other number.
std::string_view NomDeNote(std::int32_t note);

// The note 1 to 12 that a name spells, 0 for none. The name is in lower case,
// without accents: a letter as the report prints it ("c", "f#") or a
// solfege syllable ("do", "fa#"), each also with "b" for a flat ("bb", "sib"),
// which names the same pitch as the sharp below it.
std::int32_t NoteDuNom(std::string_view nom);

// The major scale: the semitones from its tonic up to each of its seven
// degrees. The natural notes C to B, the catalogue's degree groups, the
// interval numbers and the piano's white keys are all this one scale.
inline constexpr int kMajorScale[7] = {0, 2, 4, 5, 7, 9, 11};

// The note `semitones` (0 or more) above `note`. Sums past the 32-bit range
// stop at its top, which names nothing, as the true sum would not.
std::int32_t NoteAuDessus(std::int32_t note, std::int32_t semitones);
