/*
 * Turns the program's arguments into a Request and then carries that request out through the
 * console layer. ParseArguments scans argv once: options may stand anywhere until "--", --trouver
 * and --transposer take every later argument as a chart read by ReadChords, and up to four
 * operands are kept, joined in pairs where a key or a scale is written in two words. Each refusal
 * is a Request of kMisuse that Answer hands to Explain, which quotes the faulty argument through
 * Quote so that no control byte reaches the terminal. The chords and the joined words live in
 * static storage, so a Request stays valid only until the next call to ParseArguments.
 */
#include "command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "console/console.h"
#include "exit_status.h"
#include "harmony/chords.h"
#include "harmony/description.h"
#include "harmony/modes.h"
#include "harmony/notes.h"
#include "harmony/scales.h"
#include "views/find.h"
#include "views/midi.h"
#include "views/report.h"
#include "views/score.h"
#include "views/views.h"

namespace {

// clang-format off
constexpr std::string_view kUsage =
    "Usage : gammalune [TONALITÉ MODE]\n"
    "        gammalune [--gamme] [--degres] [--accords] [--clavier] [--manche]\n"
    "                  [--solfege] TONALITÉ MODE\n"
    "        gammalune --json TONALITÉ MODE\n"
    "        gammalune --midi FICHIER TONALITÉ MODE\n"
    "        gammalune --partition FICHIER TONALITÉ MODE\n"
    "        gammalune --trouver [--solfege] ACCORD...\n"
    "        gammalune --transposer N|DE VERS ACCORD...\n"
    "\n"
    "Sans argument, gammalune demande une tonalité et un mode, affiche les\n"
    "accords de la gamme et recommence. Avec TONALITÉ et MODE, il affiche les\n"
    "accords de cette gamme une fois et s'arrête.\n"
    "\n"
    "TONALITÉ  un nombre de 1 à 12 (1 = C, 2 = C#, ... 12 = B), ou un nom de\n"
    "          note : C, C#, Db, D ... B, ou do, do#, réb, ré ... si\n"
    "MODE      un nombre de 1 à 7 (1 = majeur ... 7 = phrygien), ou un nom de\n"
    "          mode : majeur, mineur, dorien, locrien, lydien, mixolydien,\n"
    "          phrygien, ou en anglais : major, minor, ionian, aeolian...\n"
    "          ou, pour les vues, une autre gamme : mineur harmonique,\n"
    "          locrien 6, ionien augmenté, dorien #4, phrygien dominant,\n"
    "          lydien #2, ultralocrien, mineur mélodique, dorien b2, lydien\n"
    "          augmenté, lydien dominant, mixolydien b6, locrien #2, altéré,\n"
    "          pentatonique majeure, pentatonique mineure, blues, blues\n"
    "          majeur (sans option : --gamme, et --degres pour sept notes)\n"
    "Les noms s'écrivent en majuscules ou en minuscules, avec ou sans accents.\n"
    "Les options peuvent suivre les arguments ; -- met fin aux options.\n"
    "--json, --midi et --partition vont seules.\n"
    "\n"
    "Options :\n"
    "  --gamme         les notes de la gamme, ses intervalles, sa tonalité\n"
    "                  majeure parente ou sa gamme mère\n"
    "  --degres        les sept degrés depuis la tonique : chiffre romain,\n"
    "                  accord de trois sons, accord de septième et ses notes\n"
    "  --accords       les accords du rapport, par degré depuis la tonique,\n"
    "                  avec leurs notes\n"
    "  --clavier       la gamme sur deux octaves d'un clavier de piano\n"
    "  --manche        la gamme sur le manche d'une guitare (mi la ré sol si\n"
    "                  mi), cases 0 à 12\n"
    "  --solfege       les notes en do ré mi... dans ces vues\n"
    "  --json          tout cela en un objet JSON\n"
    "  --midi FICHIER  écrit la gamme puis ses sept accords de septième dans\n"
    "                  un fichier MIDI (- : sur la sortie standard)\n"
    "  --partition FICHIER\n"
    "                  la gamme et ses accords en partition MusicXML, pour\n"
    "                  MuseScore, LilyPond... (- : sur la sortie standard)\n"
    "  --trouver       les gammes qui contiennent toutes les notes des accords\n"
    "                  donnés (Am, C7, Fmaj7, Bm7b5, C/E, solm...), la\n"
    "                  tonalité la plus vraisemblable en tête, avec leurs\n"
    "                  chiffres romains ; sinon les plus proches, et le code 3\n"
    "  --transposer    la grille transposée de N demi-tons (+2, -3) ou de la\n"
    "                  note DE à la note VERS (do ré)\n"
    "  -h, --help, /?  affiche cette aide\n"
    "  --version       affiche la version\n"
    "\n"
    "Exemples :\n"
    "  gammalune la mineur\n"
    "  gammalune 10 2\n"
    "  gammalune --gamme fa mineur\n"
    "  gammalune --degres --solfege ré dorien\n"
    "  gammalune --manche mi mineur\n"
    "  gammalune --gamme la mineur harmonique\n"
    "  gammalune --json 10 2\n"
    "  gammalune --trouver Dm7 G7 Cmaj7\n"
    "  gammalune --transposer +2 C G Am F\n";
// clang-format on

constexpr std::string_view kVersion = "gammalune " GAMMALUNE_VERSION "\n";

// These two phrases close the key and mode refusals in Explain; the tests spell the same words
// followed by ")\n", so a change here must be made there too.
constexpr const char* kKeysAccepted =
    "un nombre de 1 à 12, ou une note comme C, F#, Bb, do, fa#, sib";
constexpr const char* kModesAccepted =
    "un nombre de 1 à 7, ou un mode comme majeur, mineur, dorien, lydien";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An argument that starts with "-" but is not a negative number.
bool IsOption(std::string_view argument) {
  // "-" alone and "-3" are not options: they reach the operands and are refused later as a key, so
  // "gammalune -3 1" reports an unknown key, not an unknown option.
  return argument.size() > 1 && argument[0] == '-' && !IsDigit(argument[1]);
}

// The value of an argument that is all digits, at most `above` + 1; -1 for
// any other argument.
long Number(std::string_view argument, long above) {
  if (argument.starts_with('+')) argument.remove_prefix(1);  // "+3" is 3
  // "+" alone and "" both give -1, so Choice tries them as names, not as numbers.
  if (argument.empty()) return -1;
  long value = 0;
  for (char c : argument) {
    if (!IsDigit(c)) return -1;
    value = value * 10 + (c - '0');
    // Stopping as soon as the value passes `above` means no digit string can overflow:
    // Number("12345678901234567890", 12) reads 1, 12, 123 and returns 13 at once, and Choice then
    // refuses 13 like any other number out of range.
    if (value > above) return above + 1;
  }
  return value;
}

// How many bytes the character at the start of `text` has: 2 to 4 for a
// whole UTF-8 character, 1 for anything else.
std::size_t CharacterLength(std::string_view text) {
  // The text must not be empty, because its first byte is read before any size check. Only
  // well-formed lead bytes count. 0xc0, 0xc1 and 0xf5 to 0xff stay single bytes, and so does a
  // lead whose continuation bytes are missing or not of the form 10xxxxxx, so Quote judges each
  // such byte on its own.
  const unsigned char lead = text[0];
  const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                             : lead >= 0xe0 && lead <= 0xef ? 3
                             : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                            : 1;
  if (length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i)
    if ((text[i] & 0xc0) != 0x80) return 1;
  return length;
}

// A number from 1 to `count`, or a name that `by_name` knows; 0 for neither.
std::int32_t Choice(std::string_view argument, std::int32_t count,
                    std::int32_t (*by_name)(std::string_view)) {
  // Numbers are tried first. "10" is key 10, and a number above `count`, such as 13 for a key,
  // gives 0 without any name being tried. Only an argument that is not all digits goes to
  // NomSimple and then to by_name, and an empty result from NomSimple is refused without asking
  // by_name.
  const long number = Number(argument, count);
  if (number >= 0)
    return number <= count ? static_cast<std::int32_t>(number) : 0;
  char buffer[32];
  const std::string_view plain = NomSimple(argument, buffer);
  return plain.empty() ? 0 : by_name(plain);
}

// Where the chords of --trouver and --transposer are read: one place, grown
// as needed, that the next parse reuses.
Chord* RoomForChords(int count) {
  // The room is static and only ever grows, and nothing here frees it. If realloc fails, the old
  // block is left as it was and nullptr goes back, so ReadChords answers kNoMemory. A Request from
  // an earlier parse points into this same room, so the next parse overwrites or moves its chords.
  static Chord* room = nullptr;
  static int size = 0;
  if (count > size) {
    void* grown = std::realloc(room, count * sizeof(Chord));
    if (!grown) return nullptr;
    room = static_cast<Chord*>(grown);
    size = count;
  }
  return room;
}

// Builds the kMisuse request that Explain turns into a line. `count` is read only for kNoChords.
Request Refuse(Misuse misuse, const char* argument, int count = 0) {
  return {.action = Action::kMisuse,
          .misuse = misuse,
          .argument = argument,
          .count = count};
}

// Reads the `count` chords of a chart, once, into the room for them; a
// "--solfege" among those of --trouver asks for solfege names.
Request ReadChords(Action action, int count, const char* const chords[],
                   bool solfege) {
  // `count` includes any "--" and "--solfege" among the words, so the room may hold more slots
  // than chords; `read` counts only the chords stored.
  Chord* room = RoomForChords(count);
  if (!room) return {.action = Action::kNoMemory};
  int read = 0;
  bool options_end = false;
  // "--solfege" is an option only for --trouver and only before "--"; after "--" it is read as a
  // chord and refused, as the tests expect. The first unreadable chord refuses the whole chart and
  // is quoted.
  for (int i = 0; i < count; ++i) {
    const std::string_view chord = chords[i];
    if (!options_end && chord == "--") {
      options_end = true;
      continue;
    }
    if (!options_end && action == Action::kFind && chord == "--solfege") {
      solfege = true;
      continue;
    }
    if (!AccordDuNom(chords[i], room[read++]))
      return Refuse(Misuse::kChord, chords[i]);
  }
  // A chart made only of "--" and "--solfege" stores no chord and is refused like --trouver with
  // nothing after it.
  if (read == 0) return Refuse(Misuse::kFindWithMore, nullptr);
  return {.action = action,
          .solfege = solfege,
          .chords = room,
          .chord_count = static_cast<std::size_t>(read)};
}

// An interval of --transposer: "+2", "-11", "+0"; its sign is required.
bool SignedInterval(std::string_view argument, int& semitones) {
  if (argument.size() < 2 || (argument[0] != '+' && argument[0] != '-'))
    return false;
  // "+12" fails here because Number("12", 11) returns 12. "+0" and "-0" both give 0 semitones.
  const long value = Number({argument.data() + 1, argument.size() - 1}, 11);
  if (value < 0 || value > 11) return false;
  semitones = static_cast<int>(argument[0] == '-' ? -value : value);
  return true;
}

// A note's name (not a number), 1 to 12; 0 for none.
std::int32_t NamedNote(std::string_view argument) {
  // A number such as "3" or "+3" is never a note here, so "--transposer 2 C" is refused with "2"
  // quoted, rather than read as a note.
  if (argument.empty() || Number(argument, SI) >= 0) return 0;
  char buffer[32];
  const std::string_view plain = NomSimple(argument, buffer);
  return plain.empty() ? 0 : NoteDuNom(plain);
}

// The line on stderr for a refused command line.
void Explain(const Request& request) {
  // The argument is quoted once into a local buffer, and a null argument prints as nothing. Each
  // case returns the void result of Complain, so only the first matching case writes.
  char quoted[kQuotedSize];
  const char* argument =
      request.argument ? Quote(request.argument, quoted) : "";
  switch (request.misuse) {
    case Misuse::kNone:
      return;
    case Misuse::kUnknownOption:
      return console::Complain("option inconnue : %s (voir gammalune --help)",
                               argument);
    case Misuse::kNoKeyNorMode:
      return console::Complain(
          "il manque la tonalité et le mode (voir gammalune --help)");
    case Misuse::kNoMode:
      return console::Complain(
          "il manque le mode après la tonalité %s (voir gammalune --help)",
          argument);
    case Misuse::kTooMany:
      return console::Complain(
          "un argument de trop après la tonalité et le mode : %s (voir "
          "gammalune --help)",
          argument);
    case Misuse::kKey:
      return console::Complain("tonalité inconnue : %s (attendu : %s)",
                               argument, kKeysAccepted);
    case Misuse::kMode:
      return console::Complain("mode inconnu : %s (attendu : %s)", argument,
                               kModesAccepted);
    case Misuse::kNotAlone:
      return console::Complain(
          "--json, --midi et --partition ne vont avec aucune autre vue (voir "
          "gammalune --help)");
    case Misuse::kFindWithMore:
      return console::Complain(
          "--trouver va seul, suivi d'un accord au moins (voir gammalune "
          "--help)");
    case Misuse::kTransposition:
      // With an argument, that word is neither a signed interval nor the first of two notes.
      // Without one, the interval or the chords after it are missing.
      if (request.argument)
        return console::Complain(
            "--transposer : %s n'est ni un nombre de -11 à +11 avec son signe "
            "(+2, -3) ni deux notes (do ré)",
            argument);
      return console::Complain(
          "--transposer va seul, suivi d'un nombre avec son signe (+2, -3) ou "
          "de deux notes (do ré), puis d'un accord au moins (voir gammalune "
          "--help)");
    case Misuse::kChord:
      return console::Complain(
          "accord illisible : %s (attendu : une note et un symbole comme Am, "
          "C7, Fmaj7, Bm7b5, solm)",
          argument);
    case Misuse::kNoChords:
      return console::Complain(
          "%s : une gamme de %d notes n'a pas d'accords par tierces "
          "(--degres, --accords)",
          argument, request.count);
    case Misuse::kSolfegeAlone:
      return console::Complain(
          "--solfege va avec une vue : --gamme, --degres, --accords, "
          "--clavier ou --manche (voir gammalune --help)");
    case Misuse::kTwice:
      return console::Complain(
          "l'option %s est donnée deux fois : un seul fichier (voir gammalune "
          "--help)",
          argument);
    case Misuse::kNoFileName:
      // Here the argument is the word that stood where the file name was expected, which is an
      // option. It is null when --midi or --partition ended the command line. The option itself is
      // printed as typed, without quotes.
      if (request.argument)
        return console::Complain(
            "%s : il manque le nom du fichier avant %s (voir gammalune "
            "--help)",
            request.option, argument);
      return console::Complain(
          "%s : il manque le nom du fichier (voir gammalune --help)",
          request.option);
  }
}

// Writes the scale's MIDI file or score where --midi or --partition says;
// the exit status.
int WriteFile(const Request& request) {
  // The buffer is static and sized for the larger of the two outputs, so one buffer serves both
  // writers. The fixed-size spans make each writer receive exactly the size it declares. Each call
  // writes over the bytes of the call before.
  static char bytes[kMidiSize > kScoreSize ? kMidiSize : kScoreSize];
  const Scale scale = Gamme(request.tonic, request.mode);
  // Answer calls this only when views is exactly kMidiView or kScoreView, so any request that is
  // not MIDI is the score.
  const bool midi = request.views == kMidiView;
  const std::size_t size =
      midi ? MidiFile(scale, std::span<char, kMidiSize>(bytes, kMidiSize))
           : ScoreDocument(DecrireLaGamme(scale),
                           std::span<char, kScoreSize>(bytes, kScoreSize));
  const std::string_view path = request.path;
  // The score is text, which a terminal shows; MIDI bytes would garble it.
  if (midi && path == "-" && console::OutputIsTerminal()) {
    console::Complain(
        "--midi - : la sortie standard est un terminal (redirigez-la vers "
        "un fichier ou un programme)");
    return kUsageError;
  }
  // Only "-" means standard output here. Any other path, "/dev/stdout" included, goes through
  // WriteFileWhole.
  const bool written =
      path == "-" ? console::WriteBinary({bytes, size})
                  : console::WriteFileWhole(request.path, {bytes, size});
  if (written) return kSuccess;
  // errno is saved before Quote and Complain run, since the calls they make may change it. With
  // marks false the line reads "PATH: reason", without French quotes.
  const int error = errno;
  char quoted[kQuotedSize];
  console::Complain("%s: %s", Quote(path, quoted, false),
                    console::Reason(error));
  return kInputOutputError;
}

}  // namespace

const char* Quote(std::string_view argument, std::span<char, kQuotedSize> out,
                  bool marks) {
  // Opens with the marks, copies the argument one whole character at a time so that a cut never
  // splits a UTF-8 character, then closes with the marks and a NUL.
  const std::string_view open = marks ? "« " : "", close = marks ? " »" : "";
  std::size_t used = 0;
  for (char c : open) out[used++] = c;
  auto escape = [&](unsigned char c) {
    // snprintf writes the four characters of "\xHH" plus its NUL into five bytes. `used` advances
    // by only four, so the next byte, or the final NUL, takes the place of that NUL.
    std::snprintf(&out[used], 5, "\\x%02x", c);
    used += 4;
  };
  for (std::size_t i = 0; i < argument.size();) {
    // The cut is checked only at the first byte of a character. With 39 ASCII bytes followed by a
    // two-byte "é", i is 39 at the "é", which is kept whole, and "..." follows it at byte 41.
    if (i >= kShown) {
      for (char c : {'.', '.', '.'}) out[used++] = c;
      break;
    }
    const unsigned char c = argument[i];
    const std::size_t length =
        CharacterLength({argument.data() + i, argument.size() - i});
    // U+0080 to U+009F are the C1 controls in UTF-8; a byte 0x80 to 0x9f
    // outside a whole UTF-8 character is a C1 control of its own.
    const bool control =
        length == 1
            ? c < 0x20 || (c >= 0x7f && c <= 0x9f)
            : c == 0xc2 && static_cast<unsigned char>(argument[i + 1]) < 0xa0;
    // Every byte of a control character is escaped, so "\xc2\x9b" shows as two escapes. Other
    // characters, lone bytes from 0xa0 up included, are copied as they are.
    for (std::size_t end = i + length; i < end; ++i) {
      if (control) {
        escape(argument[i]);
      } else {
        out[used++] = argument[i];
      }
    }
  }
  for (char c : close) out[used++] = c;
  out[used] = '\0';
  return out.data();
}

// The options that ask for the scale views.
constexpr struct {
  std::string_view option;
  // ParseArguments ORs each matching view into Request::views. --midi and --partition are handled
  // on their own because each takes a file name.
  View view;
} kViewOptions[] = {{"--gamme", kScaleView},      {"--degres", kDegreesView},
                    {"--accords", kChordsView},   {"--json", kJsonView},
                    {"--clavier", kKeyboardView}, {"--manche", kFretboardView}};

Request ParseArguments(int argc, const char* const argv[]) {
  // Only the first four operands are kept, but `count` goes on counting past them, so five or more
  // operands are refused as too many.
  const char* operands[4] = {nullptr, nullptr, nullptr, nullptr};
  int count = 0;
  bool options_end = false;
  unsigned views = 0;
  bool solfege = false;
  const char* path = nullptr;  // of --midi or --partition
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!options_end && argument == "--") {
      options_end = true;
    } else if (!options_end && argument == "/?") {  // Windows' own way
      return {.action = Action::kHelp};
    } else if (!options_end && IsOption(argument)) {
      if (argument == "-h" || argument == "--help")
        return {.action = Action::kHelp};
      if (argument == "--version") return {.action = Action::kVersion};
      // --trouver ends the parse: everything after it is the chart. No view or operand may come
      // before it, but a "--solfege" before it is passed on to ReadChords.
      if (argument == "--trouver") {
        if (views || count || i + 1 == argc)
          return Refuse(Misuse::kFindWithMore, nullptr);
        return ReadChords(Action::kFind, argc - i - 1, argv + i + 1, solfege);
      }
      if (argument == "--transposer") {
        // Unlike --trouver, --transposer also refuses a "--solfege" that came before it.
        if (views || solfege || count || i + 1 == argc)
          return Refuse(Misuse::kTransposition, nullptr);
        // An interval with its sign ("+2", "-3"), or two notes ("do re").
        int semitones = 0;
        int taken = 1;
        if (!SignedInterval(argv[i + 1], semitones)) {
          const std::int32_t from = NamedNote(argv[i + 1]);
          const std::int32_t to = i + 2 < argc ? NamedNote(argv[i + 2]) : 0;
          if (!from || !to) return Refuse(Misuse::kTransposition, argv[i + 1]);
          // Two notes always give an upward move of 0 to 11 semitones. From do (1) to ré (3), (3 -
          // 1 + 12) % 12 = 2. From la (10) to fa (6), (6 - 10 + 12) % 12 = 8.
          semitones = (to - from + 12) % 12;
          taken = 2;
        }
        // `taken` counts the words of the interval, and at least one chord must follow them.
        if (i + taken + 1 >= argc)
          return Refuse(Misuse::kTransposition, nullptr);
        Request request = ReadChords(Action::kTranspose, argc - i - taken - 1,
                                     argv + i + taken + 1, false);
        request.transposition = semitones;
        return request;
      }
      if (argument == "--midi" || argument == "--partition") {
        const unsigned view = argument == "--midi" ? kMidiView : kScoreView;
        // This refusal is built once and serves both kTwice and kNoFileName. Its `option` gives
        // Explain the "%s :" that starts the line.
        Request refused = Refuse(Misuse::kTwice, argv[i]);
        refused.option = argv[i];
        if (views & view) return refused;
        // "--midi --gamme" names no file: what starts with "-" is not a
        // file name ("-" alone is standard output; "./-x" names a file).
        refused.misuse = Misuse::kNoFileName;
        refused.argument = i + 1 < argc ? argv[i + 1] : nullptr;
        // "-" alone is not an option under IsOption, so "--midi -" is accepted and writes to
        // standard output.
        if (i + 1 == argc || IsOption(argv[i + 1])) return refused;
        // The pre-increment uses up the file name, so the loop does not read it as an operand.
        // Both file options share this one path; when both are given, the request is refused later
        // as kNotAlone.
        path = argv[++i];
        views |= view;
        continue;
      }
      if (argument == "--solfege") {
        solfege = true;
        continue;
      }
      unsigned view = 0;
      for (const auto& v : kViewOptions)
        if (argument == v.option) view = v.view;
      // An unknown option is refused at once, before any operand is checked.
      if (view == 0) return Refuse(Misuse::kUnknownOption, argv[i]);
      views |= view;
    } else {
      if (count < 4) operands[count] = argv[i];
      ++count;
    }
  }
  // A command line of only "--" also lands here and opens the dialogue.
  if (count == 0 && views == 0 && !solfege)
    return {.action = Action::kDialogue};
  const char* key = operands[0];
  const char* mode_name = operands[1];
  // A key or a scale in two words: "mi bemol majeur", "la mineur
  // harmonique", "mi bemol phrygien dominant". A refusal may quote the
  // scale's words: both last until the next parse, as the request does.
  static char joined_key[128], joined_mode[128];
  // snprintf cuts the joined words at 127 bytes and always ends them with a NUL.
  auto join = [](char(&into)[128], const char* first, const char* second) {
    std::snprintf(into, sizeof into, "%s %s", first, second);
    return into;
  };
  // The key in two words is tried first, so "mi bémol majeur" gives the key "mi bémol" and the
  // mode "majeur". Otherwise the last two words are joined, as in "la mineur harmonique". "mi bleu
  // majeur" fits neither and quotes "majeur".
  if (count == 3) {
    if (Choice(join(joined_key, operands[0], operands[1]), SI, NoteDuNom)) {
      key = joined_key;
      mode_name = operands[2];
    } else if (Choice(join(joined_mode, operands[1], operands[2]), PHRYGIAN,
                      GammeDuNom)) {
      mode_name = joined_mode;
    } else {
      return Refuse(Misuse::kTooMany, operands[2]);
    }
  } else if (count == 4) {
    if (!Choice(join(joined_key, operands[0], operands[1]), SI, NoteDuNom) ||
        !Choice(join(joined_mode, operands[2], operands[3]), PHRYGIAN,
                GammeDuNom))
      return Refuse(Misuse::kTooMany, operands[2]);
    key = joined_key;
    mode_name = joined_mode;
  } else if (count == 0) {
    return Refuse(Misuse::kNoKeyNorMode, nullptr);
  } else if (count == 1) {
    return Refuse(Misuse::kNoMode, operands[0]);
  } else if (count > 4) {
    // Five or more operands quote the third, the first word beyond a key and a mode; "1 2 3 4 5"
    // quotes "3".
    return Refuse(Misuse::kTooMany, operands[2]);
  }
  constexpr unsigned kAlone = kJsonView | kMidiView | kScoreView;
  // A view from kAlone must be the only bit set, so --json with --gamme, or --midi with
  // --partition, is refused.
  if ((views & kAlone) && views != kJsonView && views != kMidiView &&
      views != kScoreView)
    return Refuse(Misuse::kNotAlone, nullptr);
  // --solfege needs a text view. With no view (the plain report), or only --json, --midi or
  // --partition, it is refused.
  if (solfege && (views & ~kAlone) == 0)
    return Refuse(Misuse::kSolfegeAlone, nullptr);
  // The key is checked before the mode, so when both are wrong only the key is reported.
  const std::int32_t tonalite = Choice(key, SI, NoteDuNom);
  if (tonalite == 0) return Refuse(Misuse::kKey, key);
  // By number, only 1 to PHRYGIAN are accepted, as in the menus. A scale outside the menus can
  // only be named.
  const std::int32_t mode = Choice(mode_name, PHRYGIAN, GammeDuNom);
  if (mode == 0) return Refuse(Misuse::kMode, mode_name);
  // A scale outside the menus has no report of its own: its notes, and its
  // degrees where it has chords by thirds.
  const int notes = Intervals(GenreDeGamme(mode).intervals).count;
  if (mode >= kFirstOutsideTheMenus && views == 0)
    views = notes == 7 ? kScaleView | kDegreesView : kScaleView;
  // The check comes after the default views, so only an explicit --degres or --accords on a scale
  // of five or six notes is refused, with its note count.
  if ((views & (kDegreesView | kChordsView)) && notes < 7)
    return Refuse(Misuse::kNoChords, mode_name, notes);
  Request request{.action = Action::kReport,
                  .tonalite = tonalite,
                  .mode = mode,
                  .views = views,
                  .solfege = solfege,
                  .path = path};
  // A tonic typed as a name is spelled as typed; a number takes the name
  // that spells its scale with fewer accidentals.
  char buffer[32];
  const std::string_view plain = NomSimple(key, buffer);
  if (Number(key, SI) >= 0 || !OrthographeDuNom(plain, request.tonic))
    request.tonic = ToniqueDe(tonalite, mode);
  return request;
}

int Answer(const Request& request) {
  switch (request.action) {
    case Action::kDialogue:
      break;
    case Action::kReport:
      // Only a single file view writes a file; ParseArguments has already refused a file view
      // mixed with others.
      if (request.views == kMidiView || request.views == kScoreView)
        return WriteFile(request);
      if (request.views) {
        WriteViews(request.views, request.tonic, request.mode, request.solfege);
      } else {
        EcrireLeRapportSeul(request.tonalite, request.mode);
      }
      break;
    // The shared Flush at the end is skipped by this return, so it flushes here, before the status
    // says whether any scale holds the chords.
    case Action::kFind: {
      const bool found = WriteScalesHolding(
          {request.chords, request.chord_count}, request.solfege);
      console::Flush();
      return found ? kSuccess : kNoScaleFound;
    }
    case Action::kTranspose:
      WriteTransposed({request.chords, request.chord_count},
                      request.transposition);
      break;
    case Action::kNoMemory:
      console::Complain("mémoire épuisée");
      return kInputOutputError;
    case Action::kHelp:
      console::WriteText(kUsage);
      break;
    case Action::kVersion:
      console::Write(kVersion);
      break;
    // Explain writes the refusal line; the status then tells the shell that the command line was
    // wrong.
    case Action::kMisuse:
      Explain(request);
      return kUsageError;
  }
  // This is reached for kDialogue, kReport with text views or the plain report, kTranspose, kHelp
  // and kVersion.
  console::Flush();
  return kSuccess;
}
