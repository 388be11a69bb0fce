// The text views: the scale (--gamme), its degrees (--degres) and every
// catalogue chord with its notes (--accords).
#include "console/console.h"
#include "harmony/chords.h"
#include "views/writing.h"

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
