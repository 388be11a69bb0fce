#include "views/score.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "harmony/scales.h"
#include "views/writing.h"

namespace {

constexpr std::string_view kSteps[7] = {"C", "D", "E", "F", "G", "A", "B"};

// Each letter's place on the circle of fifths from C, natural.
constexpr int kFifthsOfLetter[7] = {0, 2, 4, -1, 1, 3, 5};

// The letters that a signature alters, sharps first to last ("F C G D A E
// B"); flats are the same letters the other way.
constexpr int kSharpOrder[7] = {3, 0, 4, 1, 5, 2, 6};

// What MusicXML calls an accidental, by alteration -2 to 2.
constexpr std::string_view kAccidentals[5] = {"flat-flat", "flat", "natural",
                                              "sharp", "double-sharp"};

// The chord symbols of --degres as MusicXML kinds; an augmented fifth that
// the kind lacks as an altered degree.
constexpr struct {
  std::string_view symbol;
  std::string_view kind;
  bool raised_fifth;
} kKinds[] = {
    {"maj7", "major-seventh", false},      {"7", "dominant", false},
    {"m7", "minor-seventh", false},        {"m7b5", "half-diminished", false},
    {"dim7", "diminished-seventh", false}, {"mMaj7", "major-minor", false},
    {"maj7#5", "major-seventh", true},     {"7#5", "augmented-seventh", false},
};

int FifthsOf(Spelled major_tonic) {
  return kFifthsOfLetter[major_tonic.letter] + 7 * major_tonic.alteration;
}

// The key signature: its fifths (0 also where none is written) and the
// alteration it gives each letter; its mode where the scale is the major or
// the natural minor.
struct Key {
  int fifths = 0;
  int alteration[7] = {};
  std::string_view mode;
};

Key KeyOf(const Description& d) {
  const Scale& scale = d.scale;
  const ScaleKind& kind = GenreDeGamme(scale.mode);
  Key key;
  if (scale.mode < kFirstOutsideTheMenus) {
    key.fifths = FifthsOf(d.parent);
    if (scale.mode == 1) key.mode = "major";
    if (scale.mode == 2) key.mode = "minor";
  } else if (kind.degree_in_mother >= 0) {
    key.fifths = FifthsOf(d.parent) - 3;  // the natural minor on the mother
  } else {
    // Minor where the scale has a minor third and no major one.
    bool minor_third = false, major_third = false;
    for (int i = 0; i < scale.size; ++i) {
      minor_third = minor_third || scale.semitones[i] == 3;
      major_third = major_third || scale.semitones[i] == 4;
    }
    key.fifths =
        FifthsOf(scale.notes[0]) - (minor_third && !major_third ? 3 : 0);
  }
  if (std::abs(key.fifths) > 7) key.fifths = 0;  // every accidental written
  for (int i = 0; i < std::abs(key.fifths); ++i)
    key.alteration[key.fifths > 0 ? kSharpOrder[i] : kSharpOrder[6 - i]] =
        key.fifths > 0 ? 1 : -1;
  return key;
}

// The document, line by line, into a buffer that fits the largest.
struct Writer {
  std::span<char, kScoreSize> out;
  std::size_t used = 0;
  bool full = false;

  void Raw(std::string_view text) {
    if (used + text.size() > out.size()) {
      full = true;
      return;
    }
    std::memcpy(out.data() + used, text.data(), text.size());
    used += text.size();
  }
  void Indent(int depth) {
    for (int i = 0; i < depth; ++i) Raw("  ");
  }
  void Open(int depth, std::string_view tag) {
    Indent(depth);
    Raw("<");
    Raw(tag);
    Raw(">\n");
  }
  void Close(int depth, std::string_view tag) {
    Indent(depth);
    Raw("</");
    Raw(tag);
    Raw(">\n");
  }
  // <tag>value</tag>, the value escaped.
  void Element(int depth, std::string_view tag, std::string_view value) {
    Indent(depth);
    Raw("<");
    Raw(tag);
    Raw(">");
    if (!AppendEscaped(value, out, used)) full = true;
    Raw("</");
    Raw(tag);
    Raw(">\n");
  }
  void Number(int depth, std::string_view tag, int value) {
    char digits[16];
    const int size = std::snprintf(digits, sizeof digits, "%d", value);
    Element(depth, tag, {digits, static_cast<std::size_t>(size)});
  }
};

// What the staff shows of each letter in each octave so far in a measure:
// the signature's alteration until an accidental changes it.
struct Measure {
  int shown[7][10];
  explicit Measure(const Key& key) {
    for (int letter = 0; letter < 7; ++letter)
      for (int& octave : shown[letter]) octave = key.alteration[letter];
  }
};

// A note: `chord` for the second and later notes struck with the first;
// `duration` in quarters (1 or 4); a lyric where `lyric` is not empty.
void WriteNote(Writer& w, Measure& measure, Spelled note, int midi, bool chord,
               int duration, std::string_view lyric) {
  const int octave = OctaveDe(note, midi);
  w.Open(3, "note");
  if (chord) {
    w.Indent(4);
    w.Raw("<chord/>\n");
  }
  w.Open(4, "pitch");
  w.Element(5, "step", kSteps[note.letter]);
  if (note.alteration != 0) w.Number(5, "alter", note.alteration);
  w.Number(5, "octave", octave);
  w.Close(4, "pitch");
  w.Number(4, "duration", duration);
  w.Number(4, "voice", 1);
  w.Element(4, "type", duration == 4 ? "whole" : "quarter");
  int& shown = measure.shown[note.letter][octave < 0 ? 0 : octave % 10];
  if (shown != note.alteration && note.alteration >= -2 &&
      note.alteration <= 2) {
    w.Element(4, "accidental", kAccidentals[note.alteration + 2]);
    shown = note.alteration;
  }
  if (!lyric.empty()) {
    w.Indent(4);
    w.Raw("<lyric number=\"1\">\n");
    w.Element(5, "syllabic", "single");
    w.Element(5, "text", lyric);
    w.Close(4, "lyric");
  }
  w.Close(3, "note");
}

void WriteRest(Writer& w, int duration) {
  w.Open(3, "note");
  w.Indent(4);
  w.Raw("<rest/>\n");
  w.Number(4, "duration", duration);
  w.Number(4, "voice", 1);
  w.Element(4, "type", duration == 2 ? "half" : "quarter");
  w.Close(3, "note");
}

void WriteHarmony(Writer& w, Spelled root, std::string_view symbol) {
  w.Open(3, "harmony");
  w.Open(4, "root");
  w.Element(5, "root-step", kSteps[root.letter]);
  if (root.alteration != 0) w.Number(5, "root-alter", root.alteration);
  w.Close(4, "root");
  for (const auto& kind : kKinds) {
    if (kind.symbol != symbol) continue;
    w.Indent(4);
    w.Raw("<kind text=\"");
    if (!AppendEscaped(symbol, w.out, w.used)) w.full = true;
    w.Raw("\">");
    w.Raw(kind.kind);
    w.Raw("</kind>\n");
    if (kind.raised_fifth) {
      w.Open(4, "degree");
      w.Number(5, "degree-value", 5);
      w.Number(5, "degree-alter", 1);
      w.Element(5, "degree-type", "alter");
      w.Close(4, "degree");
    }
  }
  w.Close(3, "harmony");
}

void WriteBarline(Writer& w) {
  w.Indent(3);
  w.Raw("<barline location=\"right\">\n");
  w.Element(4, "bar-style", "light-heavy");
  w.Close(3, "barline");
}

}  // namespace

bool AppendEscaped(std::string_view text, std::span<char> out,
                   std::size_t& used) {
  for (char c : text) {
    const std::string_view entity = c == '&'    ? "&amp;"
                                    : c == '<'  ? "&lt;"
                                    : c == '>'  ? "&gt;"
                                    : c == '"'  ? "&quot;"
                                    : c == '\'' ? "&apos;"
                                                : std::string_view(&c, 1);
    if (used + entity.size() > out.size()) return false;
    std::memcpy(out.data() + used, entity.data(), entity.size());
    used += entity.size();
  }
  return true;
}

std::size_t ScoreDocument(const Description& d,
                          std::span<char, kScoreSize> out) {
  Writer w{out};
  const Scale& scale = d.scale;
  char name[kNameSize];
  const std::string_view tonic = NomEcrit(scale.notes[0], false, name);
  char title[64];
  const int title_size = std::snprintf(
      title, sizeof title, "%.*s %.*s", static_cast<int>(tonic.size()),
      tonic.data(), static_cast<int>(FrenchModeName(scale.mode).size()),
      FrenchModeName(scale.mode).data());

  w.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
  w.Raw(
      "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 3.1 "
      "Partwise//EN\" \"http://www.musicxml.org/dtds/partwise.dtd\">\n");
  w.Raw("<score-partwise version=\"3.1\">\n");
  w.Open(1, "work");
  w.Element(2, "work-title", {title, static_cast<std::size_t>(title_size)});
  w.Close(1, "work");
  w.Open(1, "identification");
  w.Open(2, "encoding");
  w.Element(3, "software", "gammalune " GAMMALUNE_VERSION);
  w.Close(2, "encoding");
  w.Close(1, "identification");
  w.Open(1, "part-list");
  w.Raw("    <score-part id=\"P1\">\n");
  w.Element(3, "part-name", "Piano");
  w.Raw("      <score-instrument id=\"P1-I1\">\n");
  w.Element(4, "instrument-name", "Piano");
  w.Close(3, "score-instrument");
  w.Raw("      <midi-instrument id=\"P1-I1\">\n");
  w.Number(4, "midi-channel", 1);
  w.Number(4, "midi-program", 1);
  w.Close(3, "midi-instrument");
  w.Close(2, "score-part");
  w.Close(1, "part-list");
  w.Raw("  <part id=\"P1\">\n");

  const Key key = KeyOf(d);
  const PlayedNotes played = NotesJouees(scale);
  int number = 0;
  auto open_measure = [&] {
    char line[40];
    const int size = std::snprintf(line, sizeof line,
                                   "    <measure number=\"%d\">\n", ++number);
    w.Raw({line, static_cast<std::size_t>(size)});
  };
  const int measures = (played.scale_count + 3) / 4 + played.chord_count;
  // The scale, four quarter notes a measure, a rest filling the last.
  for (int i = 0; i < played.scale_count; i += 4) {
    open_measure();
    if (i == 0) {
      w.Open(3, "attributes");
      w.Number(4, "divisions", 1);
      w.Open(4, "key");
      w.Number(5, "fifths", key.fifths);
      if (!key.mode.empty()) w.Element(5, "mode", key.mode);
      w.Close(4, "key");
      w.Open(4, "time");
      w.Number(5, "beats", 4);
      w.Number(5, "beat-type", 4);
      w.Close(4, "time");
      w.Open(4, "clef");
      w.Element(5, "sign", "G");
      w.Number(5, "line", 2);
      w.Close(4, "clef");
      w.Close(3, "attributes");
    }
    Measure measure(key);
    int beats = 0;
    for (int k = i; k < i + 4 && k < played.scale_count; ++k, ++beats)
      WriteNote(w, measure, scale.notes[k % scale.size], played.scale[k], false,
                1, {});
    // Five notes and their octave leave two beats, six leave one.
    if (beats == 2) WriteRest(w, 2);
    if (beats == 3) WriteRest(w, 1);
    if (number == measures) WriteBarline(w);
    w.Close(2, "measure");
  }
  // Each degree's seventh chord, a whole note, under its symbol.
  for (int i = 0; i < played.chord_count; ++i) {
    const DegreeDescription& degree = d.degrees[i];
    open_measure();
    WriteHarmony(w, degree.chord.notes[0], degree.seventh);
    Measure measure(key);
    for (int k = 0; k < 4; ++k)
      WriteNote(w, measure, degree.chord.notes[k], played.chords[i][k], k > 0,
                4, k == 0 ? degree.numeral.view() : std::string_view());
    if (number == measures) WriteBarline(w);
    w.Close(2, "measure");
  }
  w.Close(1, "part");
  w.Raw("</score-partwise>\n");
  return w.full ? 0 : w.used;
}
