// The JSON view (--json): all the views of a scale as one object.
#include <string_view>

#include "console/console.h"
#include "harmony/chords.h"
#include "views/writing.h"

namespace {

// JSON, ASCII only: "é" and "°" as \u escapes, so that it is valid UTF-8
// whatever the locale or the code page.
void JsonString(std::string_view text) {
  console::Write("\"");
  for (char c : text) {
    if (c == '\x82') {
      console::Write("\\u00e9");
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

void WriteJson(const Scale& scale) {
  console::Write("{\"key\": ");
  JsonName(scale.notes[0], false);
  console::Write(", \"mode\": ");
  JsonString(FrenchModeName(scale.mode));
  console::Write(", \"parent\": ");
  JsonName(ParenteDe(scale), false);
  console::Write(",\n \"notes\": ");
  JsonNotes(scale.notes, 7, false);
  console::Write(",\n \"solfege\": ");
  JsonNotes(scale.notes, 7, true);
  console::Write(",\n \"intervals\": [");
  for (int i = 0; i < 7; ++i) {
    if (i > 0) console::Write(",");
    JsonString(IntervalleDe(scale, i));
  }
  console::Write("],\n \"degrees\": [");
  for (int i = 0; i < 7; ++i) {
    const DegreeChord chord = AccordDuDegre(scale, i);
    char numeral[kNameSize];
    console::Write(i > 0 ? ",\n  " : "\n  ");
    console::Write("{\"numeral\": ");
    JsonString(ChiffreRomain(chord, numeral));
    console::Write(", \"triad\": ");
    JsonSymbol(chord.notes[0], SymboleDeTriade(chord));
    console::Write(", \"seventh\": ");
    JsonSymbol(chord.notes[0], SymboleDeSeptieme(chord));
    console::Write(", \"notes\": ");
    JsonNotes(chord.notes, 4, false);
    console::Write("}");
  }
  console::Write("],\n \"chords\": [");
  bool first = true;
  // The report's own order: the parent key's groups 1 to 7.
  for (int group = 1; group <= kGroups; ++group) {
    const int index = (group - 1 - scale.degree_in_parent + 7) % 7;
    const Spelled root = scale.notes[index];
    for (std::string_view text : TextesDuGroupe(group)) {
      const Formula& formula = FormuleDe(text);
      Spelled notes[7];
      const int count = NotesDeLaFormule(formula, root, notes);
      console::Write(first ? "\n  " : ",\n  ");
      first = false;
      console::Write("{\"group\": ");
      JsonNumber(group);
      console::Write(", \"degree\": ");
      JsonNumber(index + 1);
      console::Write(", \"root\": ");
      JsonName(root, false);
      console::Write(", \"text\": ");
      // The words alone: no leading blank, no full stop and line feed.
      JsonString({text.data() + 1, text.size() - 3});
      console::Write(", \"symbol\": ");
      JsonSymbol(root, formula.symbol);
      console::Write(", \"notes\": ");
      JsonNotes(notes, count, false);
      console::Write("}");
    }
  }
  console::Write("]}\n");
}
