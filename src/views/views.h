// The views that explain a scale, from the command line: its notes, its
// degrees from its own tonic, every catalogue chord with its notes, or all of
// it as JSON. They spell notes as musicians write them; the default report
// keeps its own sharp-only names.
#pragma once

#include <cstdint>
#include <span>

#include "harmony/spelling.h"

// The views asked for, written in this order, one empty line between two.
enum View : unsigned {
  kScaleView = 1,       // --gamme
  kDegreesView = 2,     // --degres
  kChordsView = 4,      // --accords
  kJsonView = 8,        // --json, alone
  kKeyboardView = 16,   // --clavier
  kFretboardView = 32,  // --manche
  kMidiView = 64,       // --midi FICHIER, alone: written by the command line
  kScoreView = 128,     // --partition FICHIER, alone: written by it too
};

// Writes the views in `views` of the scale of `mode` (1 to 7) on `tonic`,
// through the console layer; `solfege` names the notes of the text views in
// solfege.
void WriteViews(unsigned views, Spelled tonic, std::int32_t mode, bool solfege);
