#include "views/find.h"

#include "console/console.h"
#include "harmony/find.h"
#include "views/writing.h"

bool WriteScalesHolding(std::span<const ChordPitches> chords) {
  ScaleOfTheMenus found[kMenuPairs];
  const std::size_t count = GammesContenant(chords, found);
  for (std::size_t i = 0; i < count; ++i) {
    const std::int32_t mode = found[i].mode;
    const Scale scale = Gamme(ToniqueDe(found[i].tonalite, mode), mode);
    WriteName(scale.notes[0], false);
    console::Write(" ");
    console::Write(FrenchModeName(mode));
    console::Write(" :");
    for (const ChordPitches& chord : chords) {
      // A chord the report holds has its root on the scale.
      const int index = DegreDeLaHauteur(scale, chord.root);
      char numeral[kNameSize];
      console::Write(" ");
      console::Write(ChiffreRomain(AccordDuDegre(scale, index), numeral));
    }
    console::Write("\n");
  }
  if (count == 0)
    console::Write("Aucune gamme des menus ne contient tous ces accords.\n");
  return count > 0;
}
