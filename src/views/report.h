// The scale report, as the dialogue and `gammalune TONALITE MODE` write it:
// the heading line naming the chosen scale, then the chords of its parent
// major key, degree by degree, with the report's own sharp-only names.
#pragma once

#include <cstdint>

// Writes the note-name field of `i`: three characters for 1 to 36, nothing
// for any other number.
void Rapportafonda(std::int32_t i);

// Writes the scale report as the dialogue has it: two line feeds that part it
// from the mode question, the heading line naming the chosen scale (neither
// for a number that names no mode), then the chords of the parent major key.
void Magammecontient(std::int32_t mafonda, std::int32_t mode);

// The report alone, as the command line writes it: the same without the two
// line feeds that open it.
void EcrireLeRapportSeul(std::int32_t tonalite, std::int32_t mode);

// The dialogue's report, as Magammecontient writes it, at the cost of one copy
// when asked for again: the report of each pair of the menus is kept once
// made, as the bytes that leave the program. Keys outside the menus (any
// number is taken) are written afresh each time.
void EcrireLeRapport(std::int32_t tonalite, std::int32_t mode);

// Forgets the reports kept: they hold "é" rendered for the console of the run
// that made them, and a new run (the dialogue started again, as the tests
// and the fuzzer do) may render it otherwise.
void OublierLesRapports();
