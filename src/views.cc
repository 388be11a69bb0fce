#include "views.h"

#include <string_view>

#include "console/console.h"
#include "harmony/chords.h"
#include "harmony/modes.h"
#include "harmony/notes.h"

namespace {

// Texts in the report's own form: ASCII, with 0x82 for "é" and 0xF8 for "°",
// which the console renders for the locale.

void Pad(std::size_t written, std::size_t width) {
  constexpr std::string_view kBlanks = "                ";
  if (written < width) console::Write(kBlanks.substr(0, width - written));
}

// Writes a note's name; returns its width on the screen.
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

// The catalogue group (1 to 7) that lies on degree `index` of the scale.
int GroupOn(const Scale& scale, int index) {
  return (scale.degree_in_parent + index) % 7 + 1;
}

std::string_view FrenchModeName(std::int32_t mode) {
  return kModes[mode - 1].name;
}

void WriteScale(const Scale& scale, bool solfege) {
  console::Write("Gamme : ");
  WriteName(scale.notes[0], solfege);
  console::Write(" ");
  console::Write(FrenchModeName(scale.mode));
  console::Write("\nNotes : ");
  WriteNotes(scale.notes, 7, solfege);
  console::Write("Intervalles :");
  for (int i = 0; i < 7; ++i) {
    console::Write(" ");
    console::Write(IntervalleDe(scale, i));
  }
  console::Write("\nTonalite majeure parente : ");
  WriteName(ParenteDe(scale), solfege);
  console::Write(" majeur\n");
}

void WriteDegrees(const Scale& scale, bool solfege) {
  for (int i = 0; i < 7; ++i) {
    const DegreeChord chord = AccordDuDegre(scale, i);
    char numeral[kNameSize];
    const std::string_view text = ChiffreRomain(chord, numeral);
    console::Write(text);
    Pad(text.size(), 7);
    Pad(WriteSymbol(chord.notes[0], SymboleDeTriade(chord), solfege), 10);
    Pad(WriteSymbol(chord.notes[0], SymboleDeSeptieme(chord), solfege), 12);
    WriteNotes(chord.notes, 4, solfege);
  }
}

void WriteChords(const Scale& scale, bool solfege) {
  for (int i = 0; i < 7; ++i) {
    if (i > 0) console::Write("\n");
    const DegreeChord chord = AccordDuDegre(scale, i);
    char numeral[kNameSize];
    console::Write(ChiffreRomain(chord, numeral));
    console::Write(" (");
    WriteName(scale.notes[i], solfege);
    console::Write(")\n");
    for (std::string_view text : TextesDuGroupe(GroupOn(scale, i))) {
      const Formula& formula = FormuleDe(text);
      Spelled notes[7];
      const int count = NotesDeLaFormule(formula, scale.notes[i], notes);
      console::Write("  ");
      Pad(WriteSymbol(scale.notes[i], formula.symbol, solfege), 16);
      WriteNotes(notes, count, solfege);
    }
  }
}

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
      JsonString(text.substr(1, text.size() - 3));
      console::Write(", \"symbol\": ");
      JsonSymbol(root, formula.symbol);
      console::Write(", \"notes\": ");
      JsonNotes(notes, count, false);
      console::Write("}");
    }
  }
  console::Write("]}\n");
}

}  // namespace

void WriteViews(unsigned views, Spelled tonic, std::int32_t mode,
                bool solfege) {
  const Scale scale = Gamme(tonic, mode);
  if (views & kJsonView) return WriteJson(scale);
  constexpr struct {
    View view;
    void (*write)(const Scale&, bool);
  } kTextViews[] = {{kScaleView, WriteScale},
                    {kDegreesView, WriteDegrees},
                    {kChordsView, WriteChords}};
  bool first = true;
  for (const auto& text_view : kTextViews) {
    if (!(views & text_view.view)) continue;
    if (!first) console::Write("\n");
    first = false;
    text_view.write(scale, solfege);
  }
}

int WriteScalesHolding(const char* const* names, int count) {
  ChordPitches first{};
  AccordDuNom(names[0], first);
  bool found = false;
  for (const bool on_first_root : {true, false}) {
    for (std::int32_t key = DO; key <= SI; ++key) {
      if ((key - DO == first.root) != on_first_root) continue;
      for (std::int32_t mode = MAJEUR; mode <= PHRYGIAN; ++mode) {
        bool holds = true;
        for (int i = 0; i < count && holds; ++i) {
          ChordPitches chord{};
          holds =
              AccordDuNom(names[i], chord) && RapportContient(key, mode, chord);
        }
        if (!holds) continue;
        found = true;
        const Scale scale = Gamme(ToniqueDe(key, mode), mode);
        WriteName(scale.notes[0], false);
        console::Write(" ");
        console::Write(FrenchModeName(mode));
        console::Write(" :");
        for (int i = 0; i < count; ++i) {
          ChordPitches chord{};
          AccordDuNom(names[i], chord);
          int index = 0;
          while (index < 6 && PitchOf(scale.notes[index]) != chord.root)
            ++index;
          char numeral[kNameSize];
          console::Write(" ");
          console::Write(ChiffreRomain(AccordDuDegre(scale, index), numeral));
        }
        console::Write("\n");
      }
    }
  }
  if (!found)
    console::Write("Aucune gamme des menus ne contient tous ces accords.\n");
  return found ? 0 : kNoScale;
}
