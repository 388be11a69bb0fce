// The text views: the scale (--gamme), its degrees (--degres) and every
// catalogue chord with its notes (--accords).
#include "console/console.h"
#include "views/writing.h"

void WriteScale(const Description& d, bool solfege) {
  console::Write("Gamme : ");
  WriteName(d.scale.notes[0], solfege);
  console::Write(" ");
  console::Write(FrenchModeName(d.scale.mode));
  console::Write("\nNotes : ");
  WriteNotes(d.scale.notes, 7, solfege);
  console::Write("Intervalles :");
  for (const DegreeDescription& degree : d.degrees) {
    console::Write(" ");
    console::Write(degree.interval);
  }
  console::Write("\nTonalite majeure parente : ");
  WriteName(d.parent, solfege);
  console::Write(" majeur\n");
}

void WriteDegrees(const Description& d, bool solfege) {
  for (const DegreeDescription& degree : d.degrees) {
    const Spelled root = degree.chord.notes[0];
    console::Write(degree.numeral.view());
    Pad(degree.numeral.size, 7);
    Pad(WriteSymbol(root, degree.triad, solfege), 10);
    Pad(WriteSymbol(root, degree.seventh, solfege), 12);
    WriteNotes(degree.chord.notes, 4, solfege);
  }
}

void WriteChords(const Description& d, bool solfege) {
  for (int i = 0; i < 7; ++i) {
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
