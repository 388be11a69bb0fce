/*
 * Finds the scale degree sounding at a string and fret, by pitch class.
 */
#include "harmony/guitar.h"

int DegreSurLeManche(const Scale& scale, int string, int fret) {
  return DegreDeLaHauteur(scale, (kGuitarStrings[string] + fret) % 12);
}
