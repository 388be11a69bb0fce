#include "dialogue.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "console/console.h"
#include "harmony/modes.h"
#include "harmony/notes.h"
#include "views/report.h"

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

// Each screen of questions is its texts joined at compile time, so that it
// goes out as one piece. None holds the bytes 0x82 or 0xF8: they leave as
// they are.
constexpr std::array kKeyTexts = {kWelcome, kIntroduction, kKeyTitle, kKeyMenu,
                                  kKeyQuestion};

constexpr auto kModeTexts = [] {
  std::array<std::string_view, std::size(kModes) + 2> texts;
  texts.front() = kModeTitle;
  for (std::size_t i = 0; i < std::size(kModes); ++i)
    texts[i + 1] = kModes[i].menu_line;
  texts.back() = kModeQuestion;
  return texts;
}();

template <std::size_t kCount>
constexpr std::size_t TotalSize(
    const std::array<std::string_view, kCount>& texts) {
  std::size_t size = 0;
  for (std::string_view text : texts) size += text.size();
  return size;
}

template <std::size_t kSize, std::size_t kCount>
constexpr std::array<char, kSize> Join(
    const std::array<std::string_view, kCount>& texts) {
  std::array<char, kSize> joined{};
  std::size_t at = 0;
  for (std::string_view text : texts)
    for (char c : text) joined[at++] = c;
  return joined;
}

constexpr auto kKeyScreen = Join<TotalSize(kKeyTexts)>(kKeyTexts);
constexpr auto kModeScreen = Join<TotalSize(kModeTexts)>(kModeTexts);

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
  console::WriteRendered({kKeyScreen.data(), kKeyScreen.size()});
  if (!Lire(TONALITE)) return false;
  console::WriteRendered({kModeScreen.data(), kModeScreen.size()});
  return Lire(MODE);
}

void Dialoguer() {
  OublierLesRapports();
  while (DemanderLaGamme()) {
    EcrireLeRapport(TONALITE, MODE);
    // Whatever stopped a read on this line must not answer the next pass.
    console::SkipLine();
    console::Pause();
    console::Clear();
  }
  console::Write("\n");
  console::Flush();
}
