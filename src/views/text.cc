// The text views: the scale (--gamme), its degrees (--degres) and every
// catalogue chord with its notes (--accords).
#include "console/console.h"
#include "harmony/scales.h"
#include "views/writing.h"

void WriteScale(const Description& d, bool solfege) {
  console::Write("Gamme : ");
  WriteName(d.scale.notes[0], solfege);
  console::Write(" ");
  console::Write(FrenchModeName(d.scale.mode));
  console::Write("\nNotes : ");
  WriteNotes(d.scale.notes, d.scale.size, solfege);
  console::Write("Intervalles :");
  for (int i = 0; i < d.scale.size; ++i) {
    console::Write(" ");
    console::Write(d.degrees[i].interval);
  }
  console::Write("\n");
  if (d.scale.mode < kFirstOutsideTheMenus) {
    console::Write("Tonalite majeure parente : ");
    WriteName(d.parent, solfege);
    console::Write(" majeur\n");
  } else if (d.mother_mode > 0) {
    console::Write("Gamme m\x8are : ");
    WriteName(d.parent, solfege);
    console::Write(" ");
    console::Write(FrenchModeName(d.mother));
    const char mode[] = {' ', '(', 'm', 'o',
                         'd', 'e', ' ', static_cast<char>('0' + d.mother_mode),
                         ')', '\n'};
    console::Write({mode, sizeof mode});
  }
}

void WriteDegrees(const Description& d, bool solfege) {
  for (int i = 0; i < d.degree_count; ++i) {
    const DegreeDescription& degree = d.degrees[i];
    const Spelled root = degree.chord.notes[0];
    console::Write(degree.numeral.view());
    Pad(degree.numeral.size, 7);
    Pad(WriteSymbol(root, degree.triad, solfege), 10);
    Pad(WriteSymbol(root, degree.seventh, solfege), 12);
    WriteNotes(degree.chord.notes, 4, solfege);
  }
}

void WriteChords(const Description& d, bool solfege) {
  for (int i = 0; i < d.degree_count; ++i) {
    if (i > 0) console::Write("\n");
    console::Write(d.degrees[i].numeral.view());
    console::Write(" (");
    WriteName(d.scale.notes[i], solfege);
    console::Write(")\n");
    for (std::size_t c = 0; c < d.chord_count; ++c) {
      const ChordDescription& chord = d.chords[c];
      if (chord.degree != i) continue;
      console::Write("  ");
      Pad(WriteSymbol(d.scale.notes[i], chord.formula->symbol, solfege), 16);
      WriteNotes(chord.notes, chord.count, solfege);
    }
  }
}
