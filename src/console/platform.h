// What the console layer asks of the platform. One source file per platform
// implements it: console-posix.cc, console-win32.cc. It calls nothing above it.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/bytes.h"

namespace console::platform {

// How the texts in UTF-8 leave the program: as they are, or in the bytes of
// a Latin locale.
enum class Encoding { kUtf8, kLatin1, kLatin9 };

struct Facts {
  bool input_is_terminal = false;
  bool output_is_terminal = false;
  bool can_clear = false;  // the terminal takes the clear (TERM is not "dumb")
  bool utf8 = false;       // the report's bytes 0x82, 0x8A, 0xF8 leave as UTF-8
  Encoding text = Encoding::kUtf8;  // how the other texts leave
};

// Asks the platform once, and installs what keeps the terminal safe.
Facts Start();

// What the system says of `error`, in the user's language where the system
// has it (set only now: a run without errors never pays for it).
const char* Reason(int error);

// Reads what standard input has, waiting for at least one byte. Returns the
// count, 0 at the end of input, -1 on an error (errno tells which).
// Interrupted and would-block reads are waited out, not reported.
long ReadInput(char* buffer, std::size_t size);

// Writes all of `bytes` to standard output, waiting while it is full. False
// on an error (errno tells which).
bool WriteOutput(std::string_view bytes);

// Writes all of `bytes` to standard output as they are, with no line-end
// translation (a binary file). False on an error.
bool WriteBinaryOutput(std::string_view bytes);

// Writes `bytes` to what `path` names, as console::WriteFileWhole says: a
// regular file or none through a new file beside it, renamed over it once
// whole and on disk, with the older file's permission bits; nothing is left
// beside it on a failure, nor when a signal ends the program meanwhile, and
// a file too large fails the write. False on an error (errno tells which).
bool WriteFileWhole(const char* path, std::string_view bytes);

// Whether a failed write's `error` says that the reader went away (a pipe
// closed early): the program then ends quietly, as SIGPIPE ends it on POSIX.
bool ReaderGone(int error);

// Replaces `argc` and `argv` with the arguments as typed, in UTF-8, where
// the system hands the program something else (Windows: the ANSI code
// page's bytes, which lose what that page lacks).
void Arguments(int& argc, char**& argv);

// Writes one line of an error message to standard error as it is (on a
// Windows console, read as UTF-8). Failures are not reported: there is
// nowhere left to.
void WriteError(std::string_view line);

enum class Status { kDone, kReadFailed, kWriteFailed, kNoMemory };

// Shows `prompt` and waits for one key pressed deliberately after it: what
// comes a short moment or more after the prompt showed, counted from that
// moment (and again from the prompt shown after a stop); called only when
// standard input and output are terminals, with all earlier output written.
// Typed ahead, and appended to `held`, are what the terminal had before the
// prompt and what arrives within that moment (a second Enter, a bounce); a
// paste (more than one key's bytes arriving together) is held whole, key
// included. What was typed while the terminal did no line editing is edited
// as it would have been (Backspace, Ctrl-U...); `input_ends` says that an
// end of input (Ctrl-D) stood at the start of a held line, where the held
// bytes now end. `echoes` says whether the terminal shows what is typed at a
// question: held bytes were not shown, or were cleared away since. On a
// failure the terminal may still hold the pause's settings (RestoreTerminal
// puts it back) and errno tells what failed.
Status Pause(std::string_view prompt, Bytes& held, bool& echoes,
             bool& input_ends);

// Puts the terminal back as it was before the pause, if the pause changed it
// and the program is in the terminal's foreground; for ways out of the
// program that do not pass through the pause's end. Async-signal-safe: the
// signal handlers call it, and it calls only tcgetpgrp, getpgrp and
// tcsetattr.
void RestoreTerminal();

// Clears the screen; called only when the pause may run and the terminal can
// take it. False when the write failed (on Windows: when the interpreter's
// "cls" did not succeed).
bool Clear();

}  // namespace console::platform
