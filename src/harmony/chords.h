// The chord catalogue: the chords that the tool offers on the seven degrees of
// a major key.
#pragma once

#include <cstdint>

// Writes the chords of the major key `tonalite`, degree by degree: one line a
// chord, an empty line after each degree and one more at the end.
void EcrireLesAccords(std::int32_t tonalite);
