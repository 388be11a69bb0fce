/*
 * Replays a terminal's line editing over bytes already read, compacting them in place in one pass.
 * A write index trails the read index, and a line-start index keeps every erase from reaching back
 * past the last line end or past `from`.
 */
#include "console/line_editing.h"

namespace console {
namespace {

bool IsLineEnd(unsigned char c) { return c == '\n' || c == '\r'; }
bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }
// A disabled key (-1) matches no byte, while 0 stays a usable key, as end_of_input_too is in the
// tests.
bool Is(int key, unsigned char c) { return key >= 0 && key == c; }

}  // namespace

bool EditAsTyped(Bytes& bytes, std::size_t from, const LineKeys& keys) {
  // Edited in place: `kept` never passes `at`.
  std::size_t kept = from;
  std::size_t line = from;  // where the line being typed starts
  for (std::size_t at = from; at < bytes.size; ++at) {
    const unsigned char c = bytes.data[at];
    if (Is(keys.end_of_input, c) || Is(keys.end_of_input_too, c)) {
      if (kept == line) {
        bytes.size = kept;
        return true;
      }
      line = kept;  // the line goes as it stands, without its end
    } else if (Is(keys.erase, c)) {
      if (kept == line) continue;
      --kept;
      // After the byte before the cursor goes, UTF-8 continuation bytes (10xxxxxx) go too: "é" (C3
      // A9) is erased whole.
      while (keys.utf8 && kept > line &&
             (static_cast<unsigned char>(bytes.data[kept]) & 0xc0) == 0x80)
        --kept;
    } else if (Is(keys.kill, c)) {
      kept = line;
    } else if (Is(keys.word_erase, c)) {
      while (kept > line && IsBlank(bytes.data[kept - 1])) --kept;
      while (kept > line && !IsBlank(bytes.data[kept - 1])) --kept;
    } else {
      bytes.data[kept++] = static_cast<char>(c);
      if (IsLineEnd(c)) line = kept;
    }
  }
  bytes.size = kept;
  return false;
}

}  // namespace console
