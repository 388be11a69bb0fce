#include "harmony/find.h"

#include "harmony/modes.h"
#include "harmony/notes.h"

std::size_t GammesContenant(std::span<const ChordPitches> chords,
                            std::span<ScaleOfTheMenus, kMenuPairs> out) {
  std::size_t count = 0;
  for (const bool on_first_root : {true, false}) {
    for (std::int32_t key = DO; key <= SI; ++key) {
      if ((key - DO == chords.front().root) != on_first_root) continue;
      for (std::int32_t mode = MAJEUR; mode <= PHRYGIAN; ++mode) {
        bool holds = true;
        for (const ChordPitches& chord : chords)
          holds = holds && RapportContient(key, mode, chord);
        if (holds) out[count++] = {key, mode};
      }
    }
  }
  return count;
}
