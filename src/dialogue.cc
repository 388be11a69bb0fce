#include "dialogue.h"

#include <string_view>

#include "console/console.h"
#include "harmony/modes.h"

std::int32_t TONALITE = 0;
std::int32_t MODE = 0;

namespace {

constexpr std::string_view kWelcome =
    "Bienvenue dans Gammalune (developpe par Quolan)\n"
    "\n"
    "          ##       ##   ##       ##   ###     ###   ######################\n"
    "          ##       ##   ##       ##    ###   ###    ####              ####\n"
    "          ##   #   ##   ##       ##      #####      ####              ####\n"
    "          ##  ###  ##   ##       ##      #####      ####              ####\n"
    "          ## ## ## ##   ###     ###    ###   ###    ####              ####\n"
    "           ###   ###     #########    ###     ###   ######################\n"
    "\n"
    "Un outils pour trouver tout les accords contenu dans votre gamme.\n"
    "\n"
    "Tonalite de la gamme :\n"
    "\n"
    "C      : 1        D      : 3        E     : 5        F #   : 7       G #    : 9       A #    : 11\n"
    "C #    : 2        D #    : 4        F     : 6        G     : 8       A      : 10      B      : 12\n"
    "\n"
    "ENTER POUR VALIDER\n"
    "\n"
    "Entrez la tonalite de la gamme : ";

// Stores a number read into `setting`, keeping the old value when the answer
// holds none. False at the end of input.
bool Lire(std::int32_t& setting) {
  std::int32_t value;
  switch (console::ReadNumber(value)) {
    case console::Read::kNumber:
      setting = value;
      return true;
    case console::Read::kNoNumber:
      return true;
    case console::Read::kEndOfInput:
      return false;
  }
  return false;
}

}  // namespace

bool DemanderLaGamme() {
  console::Write(kWelcome);
  if (!Lire(TONALITE)) return false;
  console::Write("\nMode de la gamme :\n\n");
  for (const Mode& mode : kModes) console::Write(mode.menu_line);
  console::Write("\nEntrez le mode de la gamme : ");
  return Lire(MODE);
}

void Dialoguer() {
  while (DemanderLaGamme()) {
    Magammecontient(TONALITE, MODE);
    // Whatever stopped a read on this line must not answer the next pass.
    console::SkipLine();
    console::Pause();
    console::Clear();
  }
  console::Write("\n");
  console::Flush();
}
