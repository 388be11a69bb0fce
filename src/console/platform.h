// What the console layer asks of the platform. One source file per platform
// implements it: console-posix.cc, console-win32.cc.
#pragma once

#include <cstddef>

namespace console::platform {

struct Facts {
  bool input_is_terminal = false;
  bool output_is_terminal = false;  // and able to take the clear's sequence
  bool utf8 = false;                // the locale's encoding is UTF-8
};

// Asks the platform once, and installs what keeps the terminal safe.
Facts Start();

// Reads what standard input has, waiting for at least one byte. Returns the
// count, 0 at the end of input, -1 on an error. Interrupted reads are retried.
long ReadInput(char* buffer, std::size_t size);

// Waits for one key press behind a prompt; called only when standard input is
// a terminal, with all earlier output flushed.
void Pause();

// Puts the terminal back as it was before the pause, if the pause changed it;
// for ways out of the program that do not pass through the pause's end.
void RestoreTerminal();

// Clears the screen; called only when standard output is a terminal.
void Clear();

}  // namespace console::platform
