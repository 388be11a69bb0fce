/*
 * Describes one scale in a single pass: parent, family and place in a mother scale, then each
 * degree's chord, numeral and symbols, each note's interval, and the chord list. The menus' modes
 * take every catalogue chord, group by group, while other seven-note scales keep only the formulas
 * on each degree whose spelled notes the scale holds.
 */
#include "harmony/description.h"

#include "harmony/scales.h"

namespace {

// Whether every note of `chord`, as spelled, is a note of `scale`: a chord
// whose Ab stands for the scale's G# is not one of its chords.
bool InTheScale(const Scale& scale, const ChordDescription& chord) {
  // Letter and alteration must both match, so an enharmonic equal is not enough; a chord with no
  // notes passes.
  for (int i = 0; i < chord.count; ++i) {
    bool found = false;
    for (int n = 0; n < scale.size; ++n)
      found = found || (scale.notes[n].letter == chord.notes[i].letter &&
                        scale.notes[n].alteration == chord.notes[i].alteration);
    if (!found) return false;
  }
  return true;
}

}  // namespace

Description DecrireLaGamme(const Scale& scale) {
  Description d{};
  d.scale = scale;
  d.parent = ParenteDe(scale);
  const ScaleKind& kind = GenreDeGamme(scale.mode);
  d.family = kind.family;
  if (scale.mode >= kFirstOutsideTheMenus && kind.degree_in_mother > 0) {
    // A degree of 0 to 6 becomes a mode of 1 to 7: locrien 6, degree 1, is mode 2 of its mother;
    // mothers and scales of their own keep the zeroed 0.
    d.mother_mode = kind.degree_in_mother + 1;
    d.mother = GammeMere(scale.mode);
  }
  // Five- and six-note scales get no degree chords, nor any chords from the formula loop below.
  d.degree_count = scale.size == 7 ? 7 : 0;
  for (int i = 0; i < d.degree_count; ++i) {
    DegreeDescription& degree = d.degrees[i];
    degree.chord = AccordDuDegre(scale, i);
    degree.numeral.size =
        ChiffreRomain(degree.chord, degree.numeral.bytes).size();
    degree.triad = SymboleDeTriade(degree.chord);
    degree.seventh = SymboleDeSeptieme(degree.chord);
  }
  for (int i = 0; i < scale.size; ++i)
    d.degrees[i].interval = IntervalleDe(scale, i);
  if (scale.mode < kFirstOutsideTheMenus) {
    for (int group = 1; group <= kGroups; ++group) {
      // Rotates the catalogue group onto this scale's degree: with degree_in_parent 1, group 1
      // lands on (0 - 1 + 7) % 7 = 6.
      const int index = (group - 1 - scale.degree_in_parent + 7) % 7;
      for (std::string_view text : TextesDuGroupe(group)) {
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
  for (int i = 0; i < d.degree_count; ++i) {
    for (const Formula& formula : LesFormules()) {
      // The slot is written in place and kept only by the increment below; a rejected chord is
      // overwritten by the next formula.
      ChordDescription& chord = d.chords[d.chord_count];
      chord.formula = &formula;
      chord.group = i + 1;
      chord.degree = i;
      chord.count = NotesDeLaFormule(formula, scale.notes[i], chord.notes);
      if (InTheScale(scale, chord)) ++d.chord_count;
    }
  }
  return d;
}
