// The console dialogue: ask for a key and a mode, report the scale, pause,
// clear the screen, and ask again until input ends.
#pragma once

#include <cstdint>

// The answers of the latest reads that found a number; 0 until one has.
extern std::int32_t TONALITE;
extern std::int32_t MODE;

// Writes one pass's questions and reads the key into TONALITE and the mode
// into MODE. False when input ended before a question was answered.
bool DemanderLaGamme();

// Runs passes until input ends, then ends the last question's line.
void Dialoguer();
