#include "views/writing.h"

#include "console/console.h"
#include "harmony/scales.h"

void Pad(std::size_t written, std::size_t width) {
  constexpr std::string_view kBlanks = "                ";
  if (written < width) console::Write({kBlanks.data(), width - written});
}

std::size_t WriteName(Spelled note, bool solfege) {
  char name[kNameSize];
  const std::string_view text = NomEcrit(note, solfege, name);
  console::Write(text);
  return text.size();
}

std::size_t WriteSymbol(Spelled root, std::string_view symbol, bool solfege) {
  const std::size_t width = WriteName(root, solfege);
  console::Write(symbol);
  return width + symbol.size();
}

void WriteNotes(const Spelled* notes, int count, bool solfege) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) console::Write(" ");
    WriteName(notes[i], solfege);
  }
  console::Write("\n");
}

std::string_view FrenchModeName(std::int32_t mode) {
  return GenreDeGamme(mode).name;
}
