#include "command_line.h"

#include <cstdio>
#include <string_view>

#include "console/console.h"
#include "harmony/modes.h"
#include "harmony/notes.h"

namespace {

constexpr std::string_view kUsage =
    "Usage : gammalune [TONALITE MODE]\n"
    "\n"
    "Sans argument, gammalune demande une tonalite et un mode, affiche les\n"
    "accords de la gamme et recommence. Avec TONALITE et MODE, il affiche les\n"
    "accords de cette gamme une fois et s'arrete.\n"
    "\n"
    "TONALITE  un nombre de 1 a 12 (1 = C, 2 = C#, ... 12 = B), ou un nom de\n"
    "          note : C, C#, Db, D ... B, ou do, do#, reb, re ... si\n"
    "MODE      un nombre de 1 a 7 (1 = majeur ... 7 = phrygien), ou un nom de\n"
    "          mode : majeur, mineur, dorien, locrien, lydien, mixolydien,\n"
    "          phrygien, ou major, minor, ionian, aeolian, dorian ...\n"
    "Les noms s'ecrivent en majuscules ou en minuscules, avec ou sans "
    "accents.\n"
    "\n"
    "Options :\n"
    "  -h, --help  affiche cette aide\n"
    "  --version   affiche la version\n"
    "\n"
    "Exemples :\n"
    "  gammalune la mineur\n"
    "  gammalune 10 2\n";

constexpr std::string_view kVersion = "gammalune " GAMMALUNE_VERSION "\n";

constexpr std::string_view kKeysAccepted =
    "un nombre de 1 a 12, ou une note comme C, F#, Bb, do, fa#, sib";
constexpr std::string_view kModesAccepted =
    "un nombre de 1 a 7, ou un mode comme majeur, mineur, dorien, lydian";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An argument that starts with "-" but is not a negative number.
bool IsOption(std::string_view argument) {
  return argument.size() > 1 && argument[0] == '-' && !IsDigit(argument[1]);
}

// The value of an argument that is all digits, at most `above` + 1; -1 for
// any other argument.
long Number(std::string_view argument, long above) {
  if (argument.empty()) return -1;
  long value = 0;
  for (char c : argument) {
    if (!IsDigit(c)) return -1;
    value = value * 10 + (c - '0');
    if (value > above) return above + 1;
  }
  return value;
}

// A name as the tables hold it: lower case, "é" (and è, ê, in UTF-8 or in
// Latin-1 and its Windows code page) as "e".
std::string Plain(std::string_view name) {
  std::string plain;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = name[i];
    if (c == 0xc3 && i + 1 < name.size()) {
      const unsigned char next = name[i + 1];
      if ((next >= 0xa8 && next <= 0xaa) || (next >= 0x88 && next <= 0x8a)) {
        plain += 'e';
        ++i;
        continue;
      }
    }
    if ((c >= 0xe8 && c <= 0xea) || (c >= 0xc8 && c <= 0xca)) {
      plain += 'e';
    } else {
      plain += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a')
                                    : static_cast<char>(c);
    }
  }
  return plain;
}

// A number from 1 to `count`, or a name that `by_name` knows; 0 for neither.
std::int32_t Choice(std::string_view argument, std::int32_t count,
                    std::int32_t (*by_name)(std::string_view)) {
  const long number = Number(argument, count);
  if (number >= 0)
    return number <= count ? static_cast<std::int32_t>(number) : 0;
  return by_name(Plain(argument));
}

Request Misuse(std::string problem) {
  return {Action::kMisuse, 0, 0, "gammalune: " + std::move(problem) + "\n"};
}

}  // namespace

Request ParseArguments(int argc, const char* const argv[]) {
  const char* operands[2];
  int count = 0;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!options_end && argument == "--") {
      options_end = true;
    } else if (!options_end && IsOption(argument)) {
      if (argument == "-h" || argument == "--help")
        return {Action::kHelp, 0, 0, {}};
      if (argument == "--version") return {Action::kVersion, 0, 0, {}};
      return Misuse("option inconnue : " + std::string(argument) +
                    " (voir gammalune --help)");
    } else {
      if (count < 2) operands[count] = argv[i];
      ++count;
    }
  }
  if (count == 0) return {Action::kDialogue, 0, 0, {}};
  if (count != 2) {
    return Misuse("il faut deux arguments, TONALITE et MODE, et non " +
                  std::to_string(count) + " (voir gammalune --help)");
  }
  const std::int32_t tonalite = Choice(operands[0], SI, NoteDuNom);
  if (tonalite == 0) {
    return Misuse("tonalite inconnue : " + std::string(operands[0]) +
                  " (attendu : " + std::string(kKeysAccepted) + ")");
  }
  const std::int32_t mode = Choice(operands[1], PHRYGIAN, ModeDuNom);
  if (mode == 0) {
    return Misuse("mode inconnu : " + std::string(operands[1]) +
                  " (attendu : " + std::string(kModesAccepted) + ")");
  }
  return {Action::kReport, tonalite, mode, {}};
}

int Answer(const Request& request) {
  switch (request.action) {
    case Action::kDialogue:
      break;
    case Action::kReport:
      EcrireLaGamme(request.tonalite, request.mode);
      break;
    case Action::kHelp:
      console::Write(kUsage);
      break;
    case Action::kVersion:
      console::Write(kVersion);
      break;
    case Action::kMisuse:
      std::fputs(request.problem.c_str(), stderr);
      return 2;
  }
  console::Flush();
  return 0;
}
