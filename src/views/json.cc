// The JSON view (--json): all the views of a scale as one object.
#include <cstdio>
#include <string_view>

#include "console/console.h"
#include "views/writing.h"

namespace {

// JSON, ASCII only: each letter beyond ASCII as a \u escape, so that it is
// valid UTF-8 whatever the locale or the code page.
void JsonString(std::string_view text) {
  console::WriteText("\"");
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char lead = text[i];
    if (lead < 0x80) {
      console::WriteText({&text[i], 1});
      continue;
    }
    // The names hold characters of two bytes (é, è, °) and none longer; the
    // catalogue's texts are in the report's own bytes (0x82 for "é").
    unsigned code = lead == 0x82 ? 0xe9 : lead == 0x8a ? 0xe8 : 0xb0;
    if (lead >= 0xc2 && lead <= 0xdf && i + 1 < text.size())
      code = (lead & 0x1f) << 6 | (text[++i] & 0x3f);
    char escape[7];
    std::snprintf(escape, sizeof escape, "\\u%04x", code);
    console::WriteText({escape, 6});
  }
  console::WriteText("\"");
}

void JsonName(Spelled note, bool solfege) {
  char name[kNameSize];
  JsonString(NomEcrit(note, solfege, name));
}

void JsonSymbol(Spelled root, std::string_view symbol) {
  char name[kNameSize];
  const std::string_view text = NomEcrit(root, false, name);
  console::WriteText("\"");
  console::WriteText(text);
  console::WriteText(symbol);
  console::WriteText("\"");
}

void JsonNotes(const Spelled* notes, int count, bool solfege) {
  console::WriteText("[");
  for (int i = 0; i < count; ++i) {
    if (i > 0) console::WriteText(",");
    JsonName(notes[i], solfege);
  }
  console::WriteText("]");
}

void JsonNumber(int n) {
  char digits[4];
  std::size_t size = 0;
  if (n >= 10) digits[size++] = static_cast<char>('0' + n / 10);
  digits[size++] = static_cast<char>('0' + n % 10);
  console::WriteText({digits, size});
}

}  // namespace

void WriteJson(const Description& d) {
  const Scale& scale = d.scale;
  console::WriteText("{\"key\": ");
  JsonName(scale.notes[0], false);
  console::WriteText(", \"mode\": ");
  JsonString(FrenchModeName(scale.mode));
  console::WriteText(", \"family\": ");
  JsonString(d.family);
  console::WriteText(", \"parent\": ");
  JsonName(d.parent, false);
  console::WriteText(",\n \"notes\": ");
  JsonNotes(scale.notes, scale.size, false);
  console::WriteText(",\n \"solfege\": ");
  JsonNotes(scale.notes, scale.size, true);
  console::WriteText(",\n \"intervals\": [");
  for (int i = 0; i < scale.size; ++i) {
    if (i > 0) console::WriteText(",");
    JsonString(d.degrees[i].interval);
  }
  console::WriteText("],\n \"degrees\": [");
  for (int i = 0; i < d.degree_count; ++i) {
    const DegreeDescription& degree = d.degrees[i];
    console::WriteText(i > 0 ? ",\n  " : "\n  ");
    console::WriteText("{\"numeral\": ");
    JsonString(degree.numeral.view());
    console::WriteText(", \"triad\": ");
    JsonSymbol(degree.chord.notes[0], degree.triad);
    console::WriteText(", \"seventh\": ");
    JsonSymbol(degree.chord.notes[0], degree.seventh);
    console::WriteText(", \"notes\": ");
    JsonNotes(degree.chord.notes, 4, false);
    console::WriteText("}");
  }
  console::WriteText("],\n \"chords\": [");
  // The report's own order: the parent key's groups 1 to 7.
  for (std::size_t c = 0; c < d.chord_count; ++c) {
    const ChordDescription& chord = d.chords[c];
    const Spelled root = scale.notes[chord.degree];
    const std::string_view text = chord.formula->text;
    console::WriteText(c == 0 ? "\n  " : ",\n  ");
    console::WriteText("{\"group\": ");
    JsonNumber(chord.group);
    console::WriteText(", \"degree\": ");
    JsonNumber(chord.degree + 1);
    console::WriteText(", \"root\": ");
    JsonName(root, false);
    console::WriteText(", \"text\": ");
    // The words alone: no leading blank, no full stop and line feed.
    JsonString({text.data() + 1, text.size() - 3});
    console::WriteText(", \"symbol\": ");
    JsonSymbol(root, chord.formula->symbol);
    console::WriteText(", \"notes\": ");
    JsonNotes(chord.notes, chord.count, false);
    console::WriteText("}");
  }
  console::WriteText("]}\n");
}
