#include "harmony/description.h"

Description DecrireLaGamme(const Scale& scale) {
  Description d{};
  d.scale = scale;
  d.parent = ParenteDe(scale);
  for (int i = 0; i < 7; ++i) {
    DegreeDescription& degree = d.degrees[i];
    degree.chord = AccordDuDegre(scale, i);
    degree.numeral.size =
        ChiffreRomain(degree.chord, degree.numeral.bytes).size();
    degree.triad = SymboleDeTriade(degree.chord);
    degree.seventh = SymboleDeSeptieme(degree.chord);
    degree.interval = IntervalleDe(scale, i);
  }
  for (int group = 1; group <= kGroups; ++group) {
    const int index = (group - 1 - scale.degree_in_parent + 7) % 7;
    for (std::string_view text : TextesDuGroupe(group)) {
      if (d.chord_count == kCatalogueChords) return d;  // not reached
      ChordDescription& chord = d.chords[d.chord_count++];
      chord.formula = &FormuleDe(text);
      chord.group = group;
      chord.degree = index;
      chord.count =
          NotesDeLaFormule(*chord.formula, scale.notes[index], chord.notes);
    }
  }
  return d;
}
