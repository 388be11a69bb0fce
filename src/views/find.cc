/*
 * Writes the answers about a chord chart: the scales that hold its chords, with each chord's
 * numeral in them, and the chart moved to another key. Both start from GammesContenant, which
 * fills an array of found scales and returns how many it filled. WriteScalesHolding walks that
 * list, and an entry whose `opens_a_line` is false joins the "aussi" line of the entry before it.
 * WriteTransposed takes the first entry as the key it moves from. Names go through NomEcrit, in
 * letters or in solfege.
 */
#include "views/find.h"

#include "console/console.h"
#include "harmony/find.h"
#include "harmony/modes.h"
#include "harmony/scales.h"
#include "views/writing.h"

namespace {

void WriteNumeral(const Numeral& numeral) {
  for (std::string_view piece :
       {numeral.accidental, numeral.degree, numeral.quality, numeral.rest})
    console::WriteText(piece);
  // A chord over another bass gets "/" and the bass; without one, nothing follows.
  if (!numeral.bass.empty()) {
    console::WriteText("/");
    console::WriteText(numeral.bass);
  }
}

void WriteScaleName(const FoundScale& found, bool solfege) {
  WriteName(found.tonic, solfege);
  console::WriteText(" ");
  console::WriteText(FrenchModeName(found.scale));
}

// A note's name as a chart typed its root: in letters or in solfege, its
// first letter in the case typed.
void WriteAsTyped(Spelled note, bool solfege, char typed_first) {
  char name[kNameSize];
  // Only the first byte of `name` changes case below, so a solfege name keeps the accented letters
  // that follow it.
  std::string_view written = NomEcrit(note, solfege, name);
  const bool lower = typed_first >= 'a' && typed_first <= 'z';
  const bool upper = typed_first >= 'A' && typed_first <= 'Z';
  if (lower && name[0] >= 'A' && name[0] <= 'Z') name[0] += 'a' - 'A';
  if (upper && name[0] >= 'a' && name[0] <= 'z') name[0] -= 'a' - 'A';
  console::WriteText(written);
}

}  // namespace

bool WriteScalesHolding(std::span<const Chord> chords, bool solfege) {
  FoundScale found[kScalesOnTonics];
  const std::size_t count = GammesContenant(chords, found);
  // chords.front() needs at least one chord.
  solfege = solfege || chords.front().solfege;
  // GammesContenant puts the scale holding the most chords first, so comparing the first entry's
  // count with the chart's size tells whether any scale holds them all.
  const bool all_held =
      count > 0 && found[0].held == static_cast<int>(chords.size());
  if (!all_held) {
    console::WriteText(count
                           ? "Aucune gamme ne contient tous ces accords ; les "
                             "plus proches :\n"
                           : "Aucune gamme ne contient tous ces accords.\n");
  }
  for (std::size_t i = 0; i < count;) {
    const FoundScale& line = found[i];
    WriteScaleName(line, solfege);
    console::WriteText(" :");
    const Scale scale = Gamme(line.tonic, line.scale);
    // `notes` is a bit set of the scale's pitches, and a chord fits only when no bit of its own
    // pitches lies outside it.
    const unsigned notes = NotesDeLaGamme(line.scale, PitchOf(line.tonic));
    for (const Chord& chord : chords) {
      console::WriteText(" ");
      if ((chord.pitches & ~notes) == 0) {
        WriteNumeral(ChiffreDeLAccord(scale, chord));
      } else {
        console::WriteText("[");
        console::WriteText(chord.text);
        console::WriteText("]");
      }
    }
    console::WriteText("\n");
    ++i;
    // The entries up to the next `opens_a_line` share this line, joined by ", ". The line feed
    // comes after the last entry of the group, or after the last entry of all.
    for (const char* separator = "  aussi : ";
         i < count && !found[i].opens_a_line; ++i, separator = ", ") {
      console::WriteText(separator);
      WriteScaleName(found[i], solfege);
      if (i + 1 == count || found[i + 1].opens_a_line) console::WriteText("\n");
    }
  }
  return all_held;
}

void WriteTransposed(std::span<const Chord> chords, int semitones) {
  FoundScale found[kScalesOnTonics];
  const std::size_t count = GammesContenant(chords, found);
  // The chart's first scale, or the major key of its first chord when no
  // scale holds any of them.
  const Spelled from = count ? found[0].tonic : chords.front().root_name;
  const std::int32_t scale = count ? found[0].scale : MAJEUR;
  const Spelled to =
      semitones == 0
          ? from
          : ToniqueDe(DO + (PitchOf(from) + semitones + 12) % 12, scale);
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const Chord& chord = chords[i];
    if (i > 0) console::WriteText(" ");
    WriteAsTyped(NoteTransposee(chord.root_name, from, to), chord.solfege,
                 chord.text.front());
    console::WriteText(chord.symbol);
    if (chord.has_bass) {
      console::WriteText("/");
      // This measures where the bass starts in the typed text, one byte past the "/" that ends
      // `symbol`. It only works when `symbol` views the same bytes as `text`.
      const std::size_t bass_start =
          chord.symbol.data() + chord.symbol.size() + 1 - chord.text.data();
      WriteAsTyped(NoteTransposee(chord.bass, from, to), chord.solfege,
                   chord.text[bass_start]);
    }
  }
  console::WriteText("\n");
}
