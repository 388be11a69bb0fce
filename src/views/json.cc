// The JSON view (--json): all the views of a scale as one object.
#include <string_view>

#include "console/console.h"
#include "views/writing.h"

namespace {

// JSON, ASCII only: "é" and "°" as \u escapes, so that it is valid UTF-8
// whatever the locale or the code page.
void JsonString(std::string_view text) {
  console::Write("\"");
  for (char c : text) {
    if (c == '\x82') {
      console::Write("\\u00e9");
    } else if (c == '\x8a') {
      console::Write("\\u00e8");
    } else if (c == '\xf8') {
      console::Write("\\u00b0");
    } else {
      console::Write({&c, 1});
    }
  }
  console::Write("\"");
}

void JsonName(Spelled note, bool solfege) {
  char name[kNameSize];
  JsonString(NomEcrit(note, solfege, name));
}

void JsonSymbol(Spelled root, std::string_view symbol) {
  char name[kNameSize];
  const std::string_view text = NomEcrit(root, false, name);
  console::Write("\"");
  console::Write(text);
  console::Write(symbol);
  console::Write("\"");
}

void JsonNotes(const Spelled* notes, int count, bool solfege) {
  console::Write("[");
  for (int i = 0; i < count; ++i) {
    if (i > 0) console::Write(",");
    JsonName(notes[i], solfege);
  }
  console::Write("]");
}

void JsonNumber(int n) {
  char digits[4];
  std::size_t size = 0;
  if (n >= 10) digits[size++] = static_cast<char>('0' + n / 10);
  digits[size++] = static_cast<char>('0' + n % 10);
  console::Write({digits, size});
}

}  // namespace

void WriteJson(const Description& d) {
  const Scale& scale = d.scale;
  console::Write("{\"key\": ");
  JsonName(scale.notes[0], false);
  console::Write(", \"mode\": ");
  JsonString(FrenchModeName(scale.mode));
  console::Write(", \"family\": ");
  JsonString(d.family);
  console::Write(", \"parent\": ");
  JsonName(d.parent, false);
  console::Write(",\n \"notes\": ");
  JsonNotes(scale.notes, scale.size, false);
  console::Write(",\n \"solfege\": ");
  JsonNotes(scale.notes, scale.size, true);
  console::Write(",\n \"intervals\": [");
  for (int i = 0; i < scale.size; ++i) {
    if (i > 0) console::Write(",");
    JsonString(d.degrees[i].interval);
  }
  console::Write("],\n \"degrees\": [");
  for (int i = 0; i < d.degree_count; ++i) {
    const DegreeDescription& degree = d.degrees[i];
    console::Write(i > 0 ? ",\n  " : "\n  ");
    console::Write("{\"numeral\": ");
    JsonString(degree.numeral.view());
    console::Write(", \"triad\": ");
    JsonSymbol(degree.chord.notes[0], degree.triad);
    console::Write(", \"seventh\": ");
    JsonSymbol(degree.chord.notes[0], degree.seventh);
    console::Write(", \"notes\": ");
    JsonNotes(degree.chord.notes, 4, false);
    console::Write("}");
  }
  console::Write("],\n \"chords\": [");
  // The report's own order: the parent key's groups 1 to 7.
  for (std::size_t c = 0; c < d.chord_count; ++c) {
    const ChordDescription& chord = d.chords[c];
    const Spelled root = scale.notes[chord.degree];
    const std::string_view text = chord.formula->text;
    console::Write(c == 0 ? "\n  " : ",\n  ");
    console::Write("{\"group\": ");
    JsonNumber(chord.group);
    console::Write(", \"degree\": ");
    JsonNumber(chord.degree + 1);
    console::Write(", \"root\": ");
    JsonName(root, false);
    console::Write(", \"text\": ");
    // The words alone: no leading blank, no full stop and line feed.
    JsonString({text.data() + 1, text.size() - 3});
    console::Write(", \"symbol\": ");
    JsonSymbol(root, chord.formula->symbol);
    console::Write(", \"notes\": ");
    JsonNotes(chord.notes, chord.count, false);
    console::Write("}");
  }
  console::Write("]}\n");
}
