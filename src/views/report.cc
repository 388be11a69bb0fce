#include "views/report.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "console/bytes.h"
#include "console/console.h"
#include "harmony/chords.h"
#include "harmony/modes.h"
#include "harmony/notes.h"

namespace {

struct Listing {
  char text[kListingSize];
  std::size_t size = 0;  // 0 until put together
};

// The listings of the keys the dialogue asks for again and again, every
// parent key of the menus among them, each put together on first use and
// written in one piece: 270 small writes would cost more than the bytes.
constexpr std::int32_t kKeysKept = 24;
Listing kept[kKeysKept];

void EcrireLesAccords(std::int32_t parente) {
  if (parente < DO || parente >= DO + kKeysKept) {
    Listing listing;
    listing.size = ListeDesAccords(parente, listing.text);
    return console::Write({listing.text, listing.size});
  }
  Listing& listing = kept[parente - DO];
  if (listing.size == 0) listing.size = ListeDesAccords(parente, listing.text);
  console::Write({listing.text, listing.size});
}

// The reports of the menu pairs, as they leave the program.
console::Bytes made[SI][PHRYGIAN];
console::Bytes scratch;  // where a report is made before it is kept

}  // namespace

void Rapportafonda(std::int32_t i) { console::Write(NomDeNote(i)); }

void Magammecontient(std::int32_t mafonda, std::int32_t mode) {
  if (ModeDuNumero(mode)) console::Write("\n\n");
  EcrireLeRapportSeul(mafonda, mode);
}

void EcrireLeRapportSeul(std::int32_t tonalite, std::int32_t mode) {
  if (const Mode* m = ModeDuNumero(mode)) {
    console::Write("La gamme de ");
    Rapportafonda(tonalite);
    console::Write(m->heading);
  }
  EcrireLesAccords(TonaliteMajeureParente(tonalite, mode));
}

void EcrireLeRapport(std::int32_t tonalite, std::int32_t mode) {
  if (tonalite < DO || tonalite > SI || mode < MAJEUR || mode > PHRYGIAN)
    return Magammecontient(tonalite, mode);
  console::Bytes& report = made[tonalite - DO][mode - MAJEUR];
  if (!report.data) {
    scratch.size = 0;
    console::StartRecording(scratch);
    Magammecontient(tonalite, mode);
    console::StopRecording();
    // Kept at its own size: the scratch grows by doubling.
    report.data = static_cast<char*>(std::malloc(scratch.size));
    if (!report.data)  // no room to keep it: it goes out all the same
      return console::WriteRendered({scratch.data, scratch.size});
    std::memcpy(report.data, scratch.data, scratch.size);
    report.size = report.capacity = scratch.size;
  }
  console::WriteRendered({report.data, report.size});
}

void OublierLesRapports() {
  for (auto& reports : made) {
    for (console::Bytes& report : reports) {
      std::free(report.data);
      report = console::Bytes{};
    }
  }
}
