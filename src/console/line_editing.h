// What a terminal's line editing does to a line as it is typed, for the keys
// that reach the program unedited: those typed at the pause, where the
// terminal gives every byte as it comes.
#pragma once

#include <cstddef>

#include "console/bytes.h"

namespace console {

// The editing characters of the terminal; -1 where one is disabled.
struct LineKeys {
  int erase = -1;             // erases the character before it (Backspace)
  int kill = -1;              // erases the line typed so far (Ctrl-U; Esc)
  int word_erase = -1;        // erases the word before it, and blanks after it
  int end_of_input = -1;      // at the start of a line, ends input (Ctrl-D)
  int end_of_input_too = -1;  // another byte that does, or -1
  bool utf8 = true;           // an erase takes a whole UTF-8 character
};

// Applies `keys` to the bytes of `bytes` from `from` on, a line starting at
// `from` and after each line end (LF or CR), as the terminal would have had
// they been typed on its line: the editing characters are gone, and so is
// what they erased, never past the start of a line. An end-of-input
// character within a line ends that line without a line end, and is
// dropped. Returns true when one stood at the start of a line: input ends
// there, and it and everything after it are dropped.
bool EditAsTyped(Bytes& bytes, std::size_t from, const LineKeys& keys);

}  // namespace console
