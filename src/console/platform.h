// What the console layer asks of the platform. One source file per platform
// implements it: console-posix.cc, console-win32.cc. It calls nothing above it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace console::platform {

struct Facts {
  bool input_is_terminal = false;
  bool output_is_terminal = false;
  bool can_clear = false;  // the terminal takes the clear (TERM is not "dumb")
  bool utf8 = false;       // the locale's encoding is UTF-8
};

// Asks the platform once, and installs what keeps the terminal safe.
Facts Start();

// Reads what standard input has, waiting for at least one byte. Returns the
// count, 0 at the end of input, -1 on an error (errno tells which).
// Interrupted and would-block reads are waited out, not reported.
long ReadInput(char* buffer, std::size_t size);

// Writes all of `bytes` to standard output, waiting while it is full. False
// on an error (errno tells which).
bool WriteOutput(std::string_view bytes);

enum class Status { kDone, kReadFailed, kWriteFailed };

// Shows `prompt` and waits for one key pressed after it; called only when
// standard input and output are terminals, with all earlier output written.
// What was typed before the prompt showed is not the key: it goes to `keep`,
// with any byte read after the key that is not part of it, and `kept` says
// how many. On a failure the terminal may still hold the pause's settings
// (RestoreTerminal puts it back) and errno tells what failed.
Status Pause(std::string_view prompt, std::span<char> keep, std::size_t& kept);

// Puts the terminal back as it was before the pause, if the pause changed it;
// for ways out of the program that do not pass through the pause's end.
void RestoreTerminal();

// Clears the screen; called only when the pause may run and the terminal can
// take it. False when the write failed.
bool Clear();

}  // namespace console::platform
