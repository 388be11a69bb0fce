// The console layer: everything that touches standard input, standard output
// and the terminal. It knows nothing of music.
//
// REQUIRES, for every function below but Arguments, Start and UseMemory: one
// of those last two has run, Start in the program, UseMemory in the tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "console/bytes.h"

namespace console {

// The status the program ends with when a read or a write fails (or memory
// runs out), which the console reports itself.
inline constexpr int kFailedStatus = 1;

// Replaces `argc` and `argv` with the arguments as the user typed them, in
// UTF-8 (on Windows, from the wide command line). May come before Start.
void Arguments(int& argc, char**& argv);

// Asks the platform, once, whether standard input and output are terminals and
// which encoding the locale uses, and, where both are terminals, installs the
// signal handlers that keep the terminal safe. Call it once, first.
void Start();

// Runs the console on memory instead: input is a copy of `input`, output goes
// to `output` (open until the last Flush), "é" and "°" are rendered in UTF-8
// when `utf8`, and neither side is a terminal.
void UseMemory(std::string_view input, std::FILE* output, bool utf8);

// Writes a text byte for byte, but for the bytes 0x82, 0x8A and 0xF8 ("é",
// "è" and "°" in the OEM code page), which are written as UTF-8 under a
// UTF-8 locale.
// Output is held in a buffer until it is full or flushed; a read that has to
// wait for input, the pause and the clear flush it first, and so does every
// number read when output is a terminal.
void Write(std::string_view text);

// Writes a text in UTF-8 in the locale's encoding: as it is, or, under an
// ISO-8859-1 or ISO-8859-15 locale, each letter as the locale's byte (a
// character it lacks as a stand-in: "#" for "\xe2\x99\xaf", "oe" for
// "\xc5\x93", "?"). A locale with no such letters (C, POSIX) gets UTF-8, as
// most programs write there. Held in the same buffer as Write's.
void WriteText(std::string_view text);

// Writes bytes already in the form that leaves the program: recorded output,
// or a text without the bytes 0x82, 0x8A and 0xF8. One copy, no scan.
void WriteRendered(std::string_view bytes);

// From StartRecording to StopRecording, output is appended to `into`, as it
// would leave the program, instead of going out; WriteRendered sends it later
// as often as it is wanted. REQUIRES: no recording under way; `into` outlives
// the recording. Nothing is flushed while recording.
void StartRecording(Bytes& into);
void StopRecording();

// Pushes held output out. A failed write ends the program with status 1 and a
// line on stderr; so does a failed read. The line starts a line of its own
// where a question or the pause's prompt is open on the terminal, and the
// system's reason in it follows the user's language.
void Flush();

// Writes "gammalune: ", then `format` filled in as printf does, then a line
// feed, to stderr, the line's UTF-8 in the locale's encoding as WriteText
// writes it: the one way the program complains.
[[gnu::format(printf, 1, 2)]] void Complain(const char* format, ...);

// What the system says of `error`, in the user's language.
const char* Reason(int error);

// Whether standard output is a terminal, which binary bytes would garble.
bool OutputIsTerminal();

// Writes a binary file's bytes: to standard output after what is held there,
// or to what `path` names, as cp writes to a destination: a regular file (or
// none) is replaced whole or not at all, keeping its permission bits, the
// older file untouched on a failure; through a symlink, the file it leads
// to; a device, FIFO or socket is written into as it is; a directory is
// refused (EISDIR). False on an error, errno telling which.
bool WriteBinary(std::string_view bytes);
bool WriteFileWhole(const char* path, std::string_view bytes);

enum class Read { kNumber, kNoNumber, kEndOfInput };

// Reads a decimal number the way "%d" does: white space skipped, one optional
// sign, digits for as long as they come, the first other byte left unread.
// Values beyond 32 bits saturate. kNoNumber when no digit came (a sign before
// the stopping byte is consumed); kEndOfInput when input ended first. A UTF-8
// byte-order mark at the very start of input is skipped. An answer taken
// from input held over the pause is echoed after its question, with the rest
// of its line, when the terminal echoes what is typed: the screen shows the
// answer used.
Read ReadNumber(std::int32_t& value);

// The next input byte, left unread, or EOF.
int PeekByte();

// Drops the rest of the current input line, up to and including the first
// line feed or carriage return (Enter on a terminal in raw mode sends CR).
void SkipLine();

// When standard input and output are both terminals: a prompt, then a wait
// for one key pressed deliberately after it, neither echoed nor kept as
// input. Keys typed before the prompt showed, or within a moment after it,
// and what was pasted with the key stay input for the next questions, however
// much there is. Otherwise it does nothing.
void Pause();

// Empties the terminal's screen, cursor at the top-left, where the pause runs
// and TERM is not "dumb"; the scroll-back keeps the report. Otherwise it does
// nothing.
void Clear();

}  // namespace console
