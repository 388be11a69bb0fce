/*
 * Writes the views of one scale through the console layer, and lists the menus' scales that hold a
 * set of chords. WriteViews builds the Scale once with Gamme and hands it to each chosen text
 * writer in a fixed order, a blank line between views, unless JSON is asked for, which replaces
 * them all. The text views keep the report's byte form for the console to render, while the JSON
 * writers escape those bytes. The two drawings are laid out in fixed-width Line buffers and
 * written without trailing blanks.
 */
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
  // Sixteen blanks, the widest pad used here; nothing is written when the text already fills or
  // passes the width, so later columns shift rather than clip.
  constexpr std::string_view kBlanks = "                ";
  if (written < width) console::Write({kBlanks.data(), width - written});
}

// Writes a note's name; returns its width on the screen.
std::size_t WriteName(Spelled note, bool solfege) {
  char name[kNameSize];
  // The view points into `name`, so it is written before that buffer goes out of scope.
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
  // Example: a scale on degree 5 of its parent has group 6 on its first degree, since (5 + 0) % 7
  // + 1 = 6.
  return (scale.degree_in_parent + index) % 7 + 1;
}

std::string_view FrenchModeName(std::int32_t mode) {
  // Modes run from 1 to 7; the catalogue is indexed from 0.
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
    // Columns: numeral padded to 7, triad symbol to 10, seventh to 12, then the chord's four
    // notes.
    Pad(text.size(), 7);
    Pad(WriteSymbol(chord.notes[0], SymboleDeTriade(chord), solfege), 10);
    Pad(WriteSymbol(chord.notes[0], SymboleDeSeptieme(chord), solfege), 12);
    WriteNotes(chord.notes, 4, solfege);
  }
}

void WriteChords(const Scale& scale, bool solfege) {
  for (int i = 0; i < 7; ++i) {
    // A blank line separates the degrees, none before the first.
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
      // NotesDeLaFormule builds the notes from the degree's own note and returns how many it wrote
      // into `notes`.
      const int count = NotesDeLaFormule(formula, scale.notes[i], notes);
      console::Write("  ");
      Pad(WriteSymbol(scale.notes[i], formula.symbol, solfege), 16);
      WriteNotes(notes, count, solfege);
    }
  }
}

// A line of a drawing, 80 columns at most, built in place and written
// without its trailing blanks.
struct Line {
  // Room for 80 columns and the line feed; the keyboard uses 71 columns and the fretboard exactly
  // 80.
  char bytes[81];  // and a line feed
  int size = 0;

  explicit Line(int width, char fill = ' ') : size(width) {
    for (int c = 0; c < width; ++c) bytes[c] = fill;
  }
  // Puts `text` with its middle on column `middle`, unless it would reach
  // past the line.
  void Centre(std::string_view text, int middle) {
    // Even lengths lean right: a two-letter text on column 7 takes columns 7 and 8, a three-letter
    // text takes 6 to 8.
    const int from = middle - (static_cast<int>(text.size()) - 1) / 2;
    // A text that does not fit is left out whole, not clipped.
    if (from < 0 || from + static_cast<int>(text.size()) > size) return;
    for (std::size_t i = 0; i < text.size(); ++i) bytes[from + i] = text[i];
  }
  void Write() {
    int end = size;
    while (end > 0 && bytes[end - 1] == ' ') --end;
    bytes[end] = '\n';
    console::Write({bytes, static_cast<std::size_t>(end + 1)});
  }
};

std::string_view NameOfPitch(const Scale& scale, int pitch, bool solfege,
                             char (&name)[kNameSize]) {
  const int degree = DegreDeLaHauteur(scale, pitch);
  // A pitch off the scale gets an empty name, which Centre writes as nothing.
  return degree < 0 ? "" : NomEcrit(scale.notes[degree], solfege, name);
}

// Two octaves of a piano from C, white keys 5 columns wide, each black key
// 3 columns astride the line between two white keys: "*" on each note of
// the scale, "@" on the tonic; the names of the white keys' notes under them,
// those of the black keys' a line lower.
void WriteKeyboard(const Scale& scale, bool solfege) {
  constexpr int kWhites = 14;
  constexpr int kWidth = 5;
  constexpr int kColumns = kWhites * kWidth + 1;
  constexpr int kWhitePitch[7] = {0, 2, 4, 5, 7, 9, 11};
  // The pitch of the black key whose middle stands on column `c`, or -1.
  auto black_at = [&](int c) {
    // Black keys sit on inner borders, every fifth column: column 5 lies above C, giving pitch 1;
    // column 15 lies above E and column 35 above B, which have no black key after them.
    if (c % kWidth != 0 || c == 0 || c == kColumns - 1) return -1;
    const int below = kWhitePitch[(c / kWidth - 1) % 7];
    return below == 4 || below == 11 ? -1 : below + 1;
  };
  // White key k spans columns 5k to 5k + 5, so its middle is 5k + 2.
  auto white_middle = [&](int k) { return k * kWidth + kWidth / 2; };
  auto mark = [&](int pitch) {
    const int degree = DegreDeLaHauteur(scale, pitch);
    // A zero char for a pitch off the scale, tested as false by the callers.
    return degree < 0 ? '\0' : degree == 0 ? '@' : '*';
  };
  auto border = [&] {
    Line line(kColumns, '-');
    for (int c = 0; c < kColumns; c += kWidth) line.bytes[c] = '+';
    line.Write();
  };
  border();
  // Rows 0 and 1 draw the black keys, marked on row 1; row 2 holds only bars; row 3 marks the
  // white keys.
  for (int row = 0; row < 4; ++row) {
    Line line(kColumns);
    for (int c = 0; c < kColumns; c += kWidth) line.bytes[c] = '|';
    for (int c = 0; row < 2 && c < kColumns; ++c) {
      const int pitch = black_at(c);
      if (pitch < 0) continue;
      line.bytes[c - 1] = line.bytes[c + 1] = '#';
      // Row 1 shows the mark only for a pitch on the scale; elsewhere the key stays solid.
      line.bytes[c] = row == 1 && mark(pitch) ? mark(pitch) : '#';
    }
    for (int k = 0; row == 3 && k < kWhites; ++k)
      if (const char m = mark(kWhitePitch[k % 7]))
        line.bytes[white_middle(k)] = m;
    line.Write();
  }
  border();
  Line whites(kColumns), blacks(kColumns);
  char name[kNameSize];
  // Both octaves repeat pitch classes 0 to 11, so each note of the scale on a white key is named
  // twice.
  for (int k = 0; k < kWhites; ++k)
    whites.Centre(NameOfPitch(scale, kWhitePitch[k % 7], solfege, name),
                  white_middle(k));
  // Black-key names are centred on the border column, as the key itself is.
  for (int c = 0; c < kColumns; ++c)
    if (black_at(c) >= 0)
      blacks.Centre(NameOfPitch(scale, black_at(c), solfege, name), c);
  whites.Write();
  blacks.Write();
  console::Write("@ tonique, * autre note de la gamme\n");
}

// A guitar neck in standard tuning, the high E string on top, frets 0 to 12,
// each 5 columns and a bar: the name of each note of the scale where it
// falls, between "-", the tonic between "=".
void WriteFretboard(const Scale& scale, bool solfege) {
  constexpr int kFrets = 12;
  constexpr int kCell = 6;
  // Two columns for the string's name, then 13 cells of 6: 2 + 13 × 6 = 80.
  constexpr int kColumns = 2 + (kFrets + 1) * kCell;
  Line numbers(kColumns);
  for (int fret = 0; fret <= kFrets; ++fret) {
    // Frets 10 to 12 need both digits; those below 10 use the last one only.
    const char digits[2] = {static_cast<char>('0' + fret / 10),
                            static_cast<char>('0' + fret % 10)};
    // Centred on the middle of the cell's five columns before its bar: fret 3 on column 22.
    numbers.Centre(fret < 10 ? std::string_view(digits + 1, 1)
                             : std::string_view(digits, 2),
                   2 + fret * kCell + 2);
  }
  numbers.Write();
  for (int string = 0; string < 6; ++string) {
    Line line(kColumns, '-');
    line.bytes[0] = kGuitarStringNames[string][0];
    line.bytes[1] = ' ';
    for (int fret = 0; fret <= kFrets; ++fret) {
      const int at = 2 + fret * kCell;
      const int degree = DegreSurLeManche(scale, string, fret);
      // The tonic's cell turns to = before its name is centred on it.
      if (degree == 0)
        for (int c = at; c < at + kCell - 1; ++c) line.bytes[c] = '=';
      char name[kNameSize];
      if (degree >= 0)
        line.Centre(NomEcrit(scale.notes[degree], solfege, name), at + 2);
      // The bar is set after the name, so it stays in place whatever the name's width.
      line.bytes[at + kCell - 1] = '|';
    }
    line.Write();
  }
  console::Write("= tonique\n");
}

// JSON, ASCII only: "é" and "°" as \u escapes, so that it is valid UTF-8
// whatever the locale or the code page.
void JsonString(std::string_view text) {
  console::Write("\"");
  for (char c : text) {
    // The report's two special bytes become JSON escapes; every other byte passes as it is.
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
  // Chord symbols use letter names, never solfege.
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

// Two digits at most, enough for the groups and degrees 1 to 7 it is given.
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
    // Each degree object starts on its own line, indented two blanks.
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
    // Inverse of GroupOn: with degree_in_parent 5, group 6 gives (6 - 1 - 5 + 7) % 7 = 0, the
    // tonic; the + 7 keeps the value from going negative.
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

}  // namespace

void WriteViews(unsigned views, Spelled tonic, std::int32_t mode,
                bool solfege) {
  const Scale scale = Gamme(tonic, mode);
  // JSON takes over: any text views asked for alongside it are not written.
  if (views & kJsonView) return WriteJson(scale);
  // The table fixes the order of the text views whatever the order of their bits.
  constexpr struct {
    View view;
    void (*write)(const Scale&, bool);
  } kTextViews[] = {{kScaleView, WriteScale},
                    {kDegreesView, WriteDegrees},
                    {kChordsView, WriteChords},
                    {kKeyboardView, WriteKeyboard},
                    {kFretboardView, WriteFretboard}};
  bool first = true;
  for (const auto& text_view : kTextViews) {
    if (!(views & text_view.view)) continue;
    if (!first) console::Write("\n");
    first = false;
    text_view.write(scale, solfege);
  }
}

int WriteScalesHolding(std::span<const ChordPitches> chords) {
  bool found = false;
  // Two passes: keys on the first chord's root first, then the others, so scales on that root head
  // the list.
  for (const bool on_first_root : {true, false}) {
    for (std::int32_t key = DO; key <= SI; ++key) {
      // key - DO is the key's pitch class, compared with the first chord's root; `chords` must not
      // be empty.
      if ((key - DO == chords.front().root) != on_first_root) continue;
      for (std::int32_t mode = MAJEUR; mode <= PHRYGIAN; ++mode) {
        bool holds = true;
        for (const ChordPitches& chord : chords)
          holds = holds && RapportContient(key, mode, chord);
        if (!holds) continue;
        found = true;
        // The scale is built only for a match, to name its tonic and find each chord's degree.
        const Scale scale = Gamme(ToniqueDe(key, mode), mode);
        WriteName(scale.notes[0], false);
        console::Write(" ");
        console::Write(FrenchModeName(mode));
        console::Write(" :");
        for (const ChordPitches& chord : chords) {
          // A chord the report holds has its root on the scale.
          const int index = DegreDeLaHauteur(scale, chord.root);
          char numeral[kNameSize];
          console::Write(" ");
          // Numerals follow the chords in the order given.
          console::Write(ChiffreRomain(AccordDuDegre(scale, index), numeral));
        }
        console::Write("\n");
      }
    }
  }
  if (!found)
    console::Write("Aucune gamme des menus ne contient tous ces accords.\n");
  // The status tells the caller whether any scale matched.
  return found ? kSuccess : kNoScaleFound;
}
