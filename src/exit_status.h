// The program's exit statuses, as the manual page's CODE DE RETOUR lists them.
// A signal that ends the program gives 128 plus its number, as a shell says.
#pragma once

#include "console/console.h"

enum ExitStatus : int {
  kSuccess = 0,  // input ended, or the command line was answered
  kInputOutputError = console::kFailedStatus,  // a read or a write failed
  kUsageError = 2,    // a command line that cannot be answered
  kNoScaleFound = 3,  // --trouver: no scale holds all the chords
};
