#include "dialogue.h"

#include <string_view>

#include "console/console.h"
#include "harmony/modes.h"

std::int32_t TONALITE = 0;
std::int32_t MODE = 0;

namespace {

// The texts of one pass, in the order the dialogue writes them.
// clang-format off
constexpr std::string_view kWelcome =
    "Bienvenue dans Gammalune (developpe par Quolan)\n"
    "\n"
    "          ##       ##   ##       ##   ###     ###   ######################\n"
    "          ##       ##   ##       ##    ###   ###    ####              ####\n"
    "          ##   #   ##   ##       ##      #####      ####              ####\n"
    "          ##  ###  ##   ##       ##      #####      ####              ####\n"
    "          ## ## ## ##   ###     ###    ###   ###    ####              ####\n"
    "           ###   ###     #########    ###     ###   ######################\n";

constexpr std::string_view kIntroduction =
    "\nUn outils pour trouver tout les accords contenu dans votre gamme.\n\n";

constexpr std::string_view kKeyTitle = "Tonalite de la gamme :\n\n";

constexpr std::string_view kKeyMenu =
    "C      : 1        D      : 3        E     : 5        F #   : 7       G #    : 9       A #    : 11\n"
    "C #    : 2        D #    : 4        F     : 6        G     : 8       A      : 10      B      : 12\n"
    "\n"
    "ENTER POUR VALIDER\n";

constexpr std::string_view kKeyQuestion = "\nEntrez la tonalite de la gamme : ";

constexpr std::string_view kModeTitle = "\nMode de la gamme :\n\n";

// The mode menu is the modes' own lines, kModes[n].menu_line.

constexpr std::string_view kModeQuestion = "\nEntrez le mode de la gamme : ";
// clang-format on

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
  console::Write(kIntroduction);
  console::Write(kKeyTitle);
  console::Write(kKeyMenu);
  console::Write(kKeyQuestion);
  if (!Lire(TONALITE)) return false;
  console::Write(kModeTitle);
  for (const Mode& mode : kModes) console::Write(mode.menu_line);
  console::Write(kModeQuestion);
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
