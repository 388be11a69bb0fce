/*
 * Shared helpers that write note names, chord symbols and padding through the console. They return
 * the screen width of what they wrote, so the views can align their columns with Pad.
 */
#include "views/writing.h"

#include "console/console.h"
#include "harmony/scales.h"

std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  // UTF-8 continuation bytes (10xxxxxx) are not counted, so "é", which is two bytes, counts as one
  // column.
  for (char c : text) columns += (c & 0xc0) != 0x80;
  return columns;
}

void Pad(std::size_t written, std::size_t width) {
  // At most 16 blanks can come from one call, so no width given to Pad may exceed 16.
  constexpr std::string_view kBlanks = "                ";
  // Text already at or beyond the width gets no blanks and is not cut.
  if (written < width) console::WriteText({kBlanks.data(), width - written});
}

std::size_t WriteName(Spelled note, bool solfege) {
  char name[kNameSize];
  const std::string_view text = NomEcrit(note, solfege, name);
  console::WriteText(text);
  return Columns(text);
}

std::size_t WriteSymbol(Spelled root, std::string_view symbol, bool solfege) {
  const std::size_t width = WriteName(root, solfege);
  console::WriteText(symbol);
  return width + Columns(symbol);
}

void WriteNotes(const Spelled* notes, int count, bool solfege) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) console::WriteText(" ");
    WriteName(notes[i], solfege);
  }
  // The line feed is written even when count is 0.
  console::WriteText("\n");
}

std::string_view FrenchModeName(std::int32_t mode) {
  return GenreDeGamme(mode).name;
}
