// The text views: the scale (--gamme), its degrees (--degres) and every
// catalogue chord with its notes (--accords).
#include "console/console.h"
#include "harmony/scales.h"
#include "views/writing.h"

void WriteScale(const Description& d, bool solfege) {
  console::WriteText("Gamme : ");
  WriteName(d.scale.notes[0], solfege);
  console::WriteText(" ");
  console::WriteText(FrenchModeName(d.scale.mode));
  console::WriteText("\nNotes : ");
  WriteNotes(d.scale.notes, d.scale.size, solfege);
  console::WriteText("Intervalles :");
  for (int i = 0; i < d.scale.size; ++i) {
    console::WriteText(" ");
    console::WriteText(d.degrees[i].interval);
  }
  console::WriteText("\n");
  // Only the menus' modes name a parent major key; other scales name their mother scale, and only
  // when mother_mode is positive, so some scales end after the intervals line.
  if (d.scale.mode < kFirstOutsideTheMenus) {
    console::WriteText("Tonalité majeure parente : ");
    WriteName(d.parent, solfege);
    console::WriteText(" majeur\n");
  } else if (d.mother_mode > 0) {
    console::WriteText("Gamme mère : ");
    WriteName(d.parent, solfege);
    console::WriteText(" ");
    console::WriteText(FrenchModeName(d.mother));
    // The mode number is written as a single digit character, so a mother_mode of 3 gives " (mode
    // 3)" and a line feed.
    const char mode[] = {' ', '(', 'm', 'o',
                         'd', 'e', ' ', static_cast<char>('0' + d.mother_mode),
                         ')', '\n'};
    console::WriteText({mode, sizeof mode});
  }
}

void WriteDegrees(const Description& d, bool solfege) {
  for (int i = 0; i < d.degree_count; ++i) {
    const DegreeDescription& degree = d.degrees[i];
    const Spelled root = degree.chord.notes[0];
    console::WriteText(degree.numeral.view());
    // The numeral is padded to 7 columns by its character count, not its byte count, so an
    // accented numeral lines up with plain ones.
    Pad(Columns(degree.numeral.view()), 7);
    // Each field is padded to a fixed width: triad to 10 columns, seventh to 12.
    Pad(WriteSymbol(root, degree.triad, solfege), 10);
    Pad(WriteSymbol(root, degree.seventh, solfege), 12);
    WriteNotes(degree.chord.notes, 4, solfege);
  }
}

void WriteChords(const Description& d, bool solfege) {
  for (int i = 0; i < d.degree_count; ++i) {
    // The blank line goes between degree groups, never before the first.
    if (i > 0) console::WriteText("\n");
    console::WriteText(d.degrees[i].numeral.view());
    console::WriteText(" (");
    WriteName(d.scale.notes[i], solfege);
    console::WriteText(")\n");
    // Every catalogue chord is scanned for each degree and only that degree's chords are kept, so
    // within a group they stay in catalogue order.
    for (std::size_t c = 0; c < d.chord_count; ++c) {
      const ChordDescription& chord = d.chords[c];
      if (chord.degree != i) continue;
      console::WriteText("  ");
      Pad(WriteSymbol(d.scale.notes[i], chord.formula->symbol, solfege), 16);
      WriteNotes(chord.notes, chord.count, solfege);
    }
  }
}
