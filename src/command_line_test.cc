// The command line, run on the built program: a report by number or by name,
// the options, and the misuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "testing.h"

namespace {

using Args = std::vector<std::string>;

// The report as the dialogue writes it, less the two line feeds that part it
// from the mode question there.
std::string Report() { return Report10And2().substr(2); }

// Runs the built program with the key and mode as numbers and checks that it succeeds. Its output
// is the reference that the runs by name must equal.
std::string ReportOf(int key, int mode) {
  const Outcome run = RunCommand({std::to_string(key), std::to_string(mode)});
  EXPECT_EQ(run.status, 0) << key << " " << mode;
  return run.out;
}

// kKeys and kModes end with the ")\n" that closes the "(attendu : " of a refusal, so they must
// match kKeysAccepted and kModesAccepted word for word.
const std::string kKeys =
    "un nombre de 1 à 12, ou une note comme C, F#, Bb, do, fa#, sib)\n";
const std::string kModes =
    "un nombre de 1 à 7, ou un mode comme majeur, mineur, dorien, lydien)\n";
const std::string kSeeHelp = " (voir gammalune --help)\n";
// The full line for a file view or --json mixed with another view, with the "gammalune: " prefix
// that every refusal on stderr carries.
const std::string kAlone =
    "gammalune: --json, --midi et --partition ne vont avec aucune autre vue" +
    kSeeHelp;

// The words of a command line, split at each blank.
Args Words(const std::string& line) {
  // Splits at every single blank, so "a  b" gives "a", "", "b". A trailing blank adds no empty
  // word: for "a ", `at` becomes 2, equal to the size, and the loop ends.
  Args words;
  for (std::size_t at = 0; at < line.size();) {
    // With no blank left, find returns npos and min makes it the line's size, so the last word
    // runs to the end.
    const std::size_t blank = std::min(line.find(' ', at), line.size());
    words.push_back(line.substr(at, blank - at));
    at = blank + 1;
  }
  return words;
}

}  // namespace

// Each case gives the arguments and the stdout, stderr and status expected. It covers keys and
// modes by number, by name, in any case, with UTF-8 or Latin-1 accents, and the refusals with
// status 2. Among the refusals are "-3" and "-" read as operands, a twenty-digit number, escaped
// control bytes, and a long argument cut after 40 bytes without splitting "é".
TEST(CommandLine, ArgumentsGiveTheirOutputAndStatus) {
  const struct {
    Args args;
    std::string out, err;
    int status;
  } cases[] = {
      // clang-format off
      {{"10", "2"}, Report(), "", 0},
      {{"la", "mineur"}, Report(), "", 0},
      {{"A", "aeolian"}, Report(), "", 0},
      {{"LA", "Mineur"}, Report(), "", 0},
      {{"a", "MINOR"}, Report(), "", 0},
      {{"La", "\xc3\xa9olien"}, Report(), "", 0},   // éolien in UTF-8
      {{"la", "\xc3\x89OLIEN"}, Report(), "", 0},   // ÉOLIEN
      {{"la", "\xe9olien"}, Report(), "", 0},       // in Latin-1
      {{"--", "10", "2"}, Report(), "", 0},
      {{"0", "1"}, "", "gammalune: tonalité inconnue : « 0 » (attendu : " + kKeys, 2},
      {{"13", "1"}, "", "gammalune: tonalité inconnue : « 13 » (attendu : " + kKeys, 2},
      {{"-3", "1"}, "", "gammalune: tonalité inconnue : « -3 » (attendu : " + kKeys, 2},
      {{"h", "1"}, "", "gammalune: tonalité inconnue : « h » (attendu : " + kKeys, 2},
      {{"c##", "1"}, "", "gammalune: tonalité inconnue : « c## » (attendu : " + kKeys, 2},
      {{"1", "8"}, "", "gammalune: mode inconnu : « 8 » (attendu : " + kModes, 2},
      {{"1", "0"}, "", "gammalune: mode inconnu : « 0 » (attendu : " + kModes, 2},
      {{"1", "dorique"}, "", "gammalune: mode inconnu : « dorique » (attendu : " + kModes, 2},
      {{"1"}, "", "gammalune: il manque le mode après la tonalité « 1 »" + kSeeHelp, 2},
      {{"1", "2", "3"}, "", "gammalune: un argument de trop après la tonalité et le mode : « 3 »" + kSeeHelp, 2},
      {{"--foo"}, "", "gammalune: option inconnue : « --foo »" + kSeeHelp, 2},
      {{"10", "-x", "2"}, "", "gammalune: option inconnue : « -x »" + kSeeHelp, 2},
      {{"--version"}, "gammalune " GAMMALUNE_VERSION "\n", "", 0},
      {{"-"}, "", "gammalune: il manque le mode après la tonalité « - »" + kSeeHelp, 2},
      {{"-", "1"}, "", "gammalune: tonalité inconnue : « - » (attendu : " + kKeys, 2},
      {{"12345678901234567890", "1"}, "", "gammalune: tonalité inconnue : « 12345678901234567890 » (attendu : " + kKeys, 2},
      {{"1", "majeurs"}, "", "gammalune: mode inconnu : « majeurs » (attendu : " + kModes, 2},
      {{"1", "mixolydienmixolydienmixolydien!!!"}, "", "gammalune: mode inconnu : « mixolydienmixolydienmixolydien!!! » (attendu : " + kModes, 2},
      // What the terminal would take as commands is shown, not sent; a long
      // argument is cut, between two characters.
      {{"\x1b[2J\x1b]0;title\a", "1"}, "", "gammalune: tonalité inconnue : « \\x1b[2J\\x1b]0;title\\x07 » (attendu : " + kKeys, 2},
      {{"1", "\xc2\x9b" "31m\x9b" "m\x7f"}, "", "gammalune: mode inconnu : « \\xc2\\x9b31m\\x9bm\\x7f » (attendu : " + kModes, 2},
      {{"--\x1b[A"}, "", "gammalune: option inconnue : « --\\x1b[A »" + kSeeHelp, 2},
      {{"\xc2\x9f", "1"}, "", "gammalune: tonalité inconnue : « \\xc2\\x9f » (attendu : " + kKeys, 2},
      {{"\xc2\xa0", "1"}, "", "gammalune: tonalité inconnue : « \xc2\xa0 » (attendu : " + kKeys, 2},
      {{std::string(131000, 'x'), "1"}, "", "gammalune: tonalité inconnue : « " + std::string(40, 'x') + "... » (attendu : " + kKeys, 2},
      {{std::string(39, 'x') + "\xc3\xa9" + "yyy", "1"}, "", "gammalune: tonalité inconnue : « " + std::string(39, 'x') + "\xc3\xa9... » (attendu : " + kKeys, 2},
      // clang-format on
  };
  // The printed argument list names the failing case, since several cases share the same output.
  for (const auto& c : cases) {
    const Outcome run = RunCommand(c.args);
    const std::string name = ::testing::PrintToString(c.args);
    EXPECT_EQ(run.out, c.out) << name;
    EXPECT_EQ(run.err, c.err) << name;
    EXPECT_EQ(run.status, c.status) << name;
  }
}

// Quoting, and the options taken as the tools around the program take
// them: anywhere, "--" ending them, one value each.
TEST(CommandLine, OptionsAndArgumentsAsToolsTakeThem) {
  const std::string see = " (voir gammalune --help)\n";
  const struct {
    Args args;
    std::string err;
  } refused[] = {
      {{"", "1"}, "gammalune: tonalité inconnue : «  » (attendu : " + kKeys},
      {{"la ", "mineur"},
       "gammalune: tonalité inconnue : « la  » (attendu : " + kKeys},
      {{"--", "-1", "1"},
       "gammalune: tonalité inconnue : « -1 » (attendu : " + kKeys},
      {{"--", "--gamme", "1"},
       "gammalune: tonalité inconnue : « --gamme » (attendu : " + kKeys},
      {{"--gamme"}, "gammalune: il manque la tonalité et le mode" + see},
      {{"la", "--degres"},
       "gammalune: il manque le mode après la tonalité « la »" + see},
      {{"1", "2", "3", "4", "5"},
       "gammalune: un argument de trop après la tonalité et le mode : « 3 »" +
           see},
      {{"--midi"}, "gammalune: --midi : il manque le nom du fichier" + see},
      {{"1", "1", "--midi"},
       "gammalune: --midi : il manque le nom du fichier" + see},
      {{"--midi", "--gamme", "1", "1"},
       "gammalune: --midi : il manque le nom du fichier avant « --gamme »" +
           see},
      {{"--midi", "-x", "1", "1"},
       "gammalune: --midi : il manque le nom du fichier avant « -x »" + see},
      {{"--midi", "a.mid", "1", "1", "--midi", "b.mid"},
       "gammalune: l'option « --midi » est donnée deux fois : un seul "
       "fichier" +
           see},
      {{"--trouver", "--", "--solfege"},
       "gammalune: accord illisible : « --solfege » (attendu : une note et un "
       "symbole comme Am, C7, Fmaj7, Bm7b5, solm)\n"},
  };
  // Every refused case runs in this folder, which must still be empty afterwards. That proves no
  // word like "--gamme" or "-x" after --midi was taken as a file name and written.
  const TempFolder folder;  // where a file name taken wrongly would appear
  for (const auto& r : refused) {
    const Outcome run = RunProgram("", {.args = r.args, .folder = folder.path});
    const std::string name = ::testing::PrintToString(r.args);
    EXPECT_EQ(run.out, "") << name;
    EXPECT_EQ(run.err, r.err) << name;
    EXPECT_EQ(run.status, 2) << name;
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path));
  // An option after the arguments, and "--" before what is not one.
  EXPECT_EQ(RunCommand({"re", "dorien", "--gamme"}).out,
            RunCommand({"--gamme", "re", "dorien"}).out);
  // A "--" after --trouver is skipped by ReadChords, so the two charts give the same answer.
  EXPECT_EQ(RunCommand({"--trouver", "--", "C", "G"}).out,
            RunCommand({"--trouver", "C", "G"}).out);
  // "--" only ends the options; the key and mode after it are still read.
  EXPECT_EQ(RunCommand({"--gamme", "--", "re", "dorien"}).status, 0);
}

// Whether the UTF-8 locale is named by LC_ALL or by LANG, the report must be Utf8 applied to the
// reference report.
TEST(CommandLine, WritesTheAccentAsTheLocaleWants) {
  EXPECT_EQ(RunCommand({"10", "2"}, {"LC_ALL=C.UTF-8"}).out, Utf8(Report()));
  EXPECT_EQ(RunCommand({"10", "2"}, {"LANG=fr_FR.UTF-8"}).out, Utf8(Report()));
}

// Each key is checked against its own report in mode 3 (dorien). It accepts enharmonic spellings
// such as "B#" for 1, "Fb" for 5, "E#" for 6 and "Cb" for 12, French names with or without
// accents, accents in UTF-8 or Latin-1, and an e with other accents for "ré".
TEST(CommandLine, EveryNoteNameIsTheKeyItSpells) {
  const struct {
    int key;
    std::vector<std::string> names;
  } keys[] = {
      {1, {"C", "c", "do", "DO", "B#", "si#"}},
      {2, {"C#", "Db", "do#", "reb", "r\xc3\xa9\x62", "DB"}},  // réb
      {3,
       {"D", "re", "r\xc3\xa9", "R\xc3\x89", "r\xe9", "r\xc3\xa8",
        "r\xc3\xaa"}},
      {4, {"D#", "Eb", "re#", "r\xc3\xa9#", "mib"}},
      {5, {"E", "mi", "Fb", "fab"}},
      {6, {"F", "fa", "E#", "mi#"}},
      {7, {"F#", "Gb", "fa#", "solb"}},
      {8, {"G", "sol", "SOL"}},
      {9, {"G#", "Ab", "sol#", "lab"}},
      {10, {"A", "la"}},
      {11, {"A#", "Bb", "la#", "sib", "bb"}},
      {12, {"B", "si", "Cb", "dob"}},
  };
  for (const auto& k : keys) {
    // The reference comes from the key number, so every name must yield exactly the report of that
    // number.
    const std::string expected = ReportOf(k.key, 3);
    for (const std::string& name : k.names) {
      const Outcome run = RunCommand({name, "3"});
      EXPECT_EQ(run.out, expected) << name;
      EXPECT_EQ(run.status, 0) << name;
    }
  }
}

// The key is fixed at 5, and each mode's French, English, capitalised and accented names, and a
// prefix such as "Mixolyd", must give the report of its number.
TEST(CommandLine, EveryModeNameIsTheModeItSpells) {
  const struct {
    int mode;
    std::vector<std::string> names;
  } modes[] = {
      {1, {"majeur", "major", "ionien", "ionian", "Majeur"}},
      {2,
       {"mineur", "minor", "eolien", "\xc3\xa9olien", "aeolian", "\xc9OLIEN"}},
      {3, {"dorien", "dorian", "Dorian"}},
      {4, {"locrien", "locrian"}},
      {5, {"lydien", "lydian"}},
      {6, {"mixolydien", "mixolydian", "Mixolyd"}},
      {7, {"phrygien", "phrygian", "PHRYGIAN"}},
  };
  for (const auto& m : modes) {
    const std::string expected = ReportOf(5, m.mode);
    for (const std::string& name : m.names) {
      const Outcome run = RunCommand({"5", name});
      EXPECT_EQ(run.out, expected) << name;
      EXPECT_EQ(run.status, 0) << name;
    }
  }
}

// The report of `gammalune KEY MODE` is the report part of the dialogue's
// transcript, for each of the 84 pairs of the menus.
TEST(CommandLine, ReportsAreTheDialoguesForEveryMenuPair) {
  // The dialogue answers every pair of the menus in turn, key by key and mode by mode within each
  // key. Before each report the transcript must hold both questions, at offset `at`.
  const std::string pass = AskKey() + AskMode();
  const Outcome dialogue = RunProgram(AllMenuPairs().answers);
  ASSERT_EQ(dialogue.status, 0);
  std::size_t at = 0;
  for (int key = 1; key <= 12; ++key) {
    for (int mode = 1; mode <= 7; ++mode) {
      // An ASSERT stops the walk at the first mismatch, because every later offset would be wrong
      // from there on.
      ASSERT_EQ(dialogue.out.compare(at, pass.size(), pass), 0);
      at += pass.size();
      // A report runs up to the next key question, so the dialogue must ask again after the 84th
      // report too.
      const std::size_t next = dialogue.out.find(AskKey(), at);
      ASSERT_NE(next, std::string::npos);
      const std::string report = dialogue.out.substr(at, next - at);
      // In the dialogue a report is parted from the mode question by two line feeds, and the
      // command line writes the report without them.
      ASSERT_EQ(report.substr(0, 2), "\n\n");
      EXPECT_EQ(ReportOf(key, mode), report.substr(2)) << key << " " << mode;
      at = next;
    }
  }
}

// "--help", "-h" and "/?" each return before "13" is looked at, so the extra operand changes
// neither the status nor the output, which must be the fixture.
TEST(CommandLine, HelpShowsTheUsageAndItsExamplesWork) {
  for (const char* option : {"--help", "-h", "/?"}) {
    const Outcome run = RunCommand({option, "13"});
    EXPECT_EQ(run.status, 0) << option;
    EXPECT_EQ(run.err, "") << option;
    EXPECT_EQ(run.out, Fixture("help.txt")) << option;
    // Every example line runs and writes something, a report or a view.
    int examples = 0;
    // Only the example lines start with a line feed, exactly two blanks and "gammalune". The usage
    // lines indent "gammalune" by eight blanks, so they do not match.
    const std::string marker = "\n  gammalune ";
    for (auto found = run.out.find(marker); found != run.out.npos;
         found = run.out.find(marker, found + 1)) {
      const std::size_t begin = found + marker.size();
      const std::string line =
          run.out.substr(begin, run.out.find('\n', begin) - begin);
      const Outcome example = RunCommand(Words(line));
      EXPECT_EQ(example.status, 0) << line;
      EXPECT_EQ(example.err, "") << line;
      EXPECT_NE(example.out, "") << line;
      // An example with no option prints the report, which starts with "La gamme de "; rfind from
      // 0 tests only that start.
      if (line.find("--") == line.npos) {
        EXPECT_EQ(example.out.rfind("La gamme de ", 0), 0u) << line;
      }
      ++examples;
    }
    // Nine example lines are shown in the help. If an example is added or removed, this count must
    // change with it.
    EXPECT_EQ(examples, 9) << option;
  }
}

// The help's French under every kind of locale: UTF-8 where it has no
// accents of its own, the locale's bytes under Latin-1.
TEST(CommandLine, HelpReadsAsFrenchUnderEveryLocale) {
  // Under C and a UTF-8 locale the help is written in UTF-8. Under ISO-8859-1 each character is
  // expected as its one Latin-1 byte.
  const std::string help = Fixture("help.txt");
  EXPECT_EQ(RunCommand({"--help"}, {"LC_ALL=C"}).out, help);
  EXPECT_EQ(RunCommand({"--help"}, {"LANG=fr_FR.UTF-8"}).out, help);
  std::string latin;
  for (std::size_t i = 0; i < help.size(); ++i) {
    const unsigned char c = help[i];
    // A two-byte character led by 0xc3 becomes 0xc0 OR its last six bits: "é", c3 a9, becomes 0xc0
    // | 0x29 = 0xe9.
    if (c == 0xc3) {
      latin += static_cast<char>(0xc0 | (help[++i] & 0x3f));
    } else {
      // Any other byte of the help must be ASCII, so the help may hold only accented letters that
      // this conversion covers.
      ASSERT_LT(c, 0x80) << "a letter the help was not meant to hold";
      latin += help[i];
    }
  }
  EXPECT_EQ(RunCommand({"--help"}, {"LANG=fr_FR.ISO-8859-1"}).out, latin);
  // These two words check that the help really has accents, so the Latin-1 comparison is not
  // empty.
  EXPECT_NE(help.find("tonalité"), std::string::npos);
  EXPECT_NE(help.find("s'arrête"), std::string::npos);
}

// The scale views, each run of the fixture ("$ gammalune ARGS" and what it
// writes, in UTF-8), under the C locale and under a UTF-8 one.
TEST(CommandLine, ScaleViewsSpellAsMusiciansWrite) {
  // The fixture is a list of runs. Each "$ gammalune ARGS" line is followed by its expected
  // output, which lasts until the next such line or the end of the file.
  const std::string fixture = Fixture("views.txt");
  const std::string marker = "$ gammalune ";
  int runs = 0;
  for (std::size_t at = fixture.find(marker); at != fixture.npos;) {
    const std::size_t eol = fixture.find('\n', at);
    const std::string line =
        fixture.substr(at + marker.size(), eol - at - marker.size());
    const std::size_t next = fixture.find(marker, eol);
    const std::string expected = fixture.substr(
        eol + 1, (next == fixture.npos ? fixture.size() : next) - eol - 1);
    at = next;
    const Args words = Words(line);
    const Outcome run = RunCommand(words);
    EXPECT_EQ(run.out, expected) << line;
    EXPECT_EQ(run.err, "") << line;
    EXPECT_EQ(run.status, 0) << line;
    // UTF-8 under a locale of no accents too.
    EXPECT_EQ(RunCommand(words, {"LC_ALL=C.UTF-8"}).out, expected) << line;
    ++runs;
  }
  // The count catches runs lost from the fixture or a marker that stops matching.
  EXPECT_EQ(runs, 31);
}

// One view's letters in the bytes of each kind of locale: UTF-8, Latin-1
// and Latin-9 (installed or only named), and UTF-8 again where the locale
// has no such letters.
TEST(CommandLine, TheViewsWriteTheLettersOfTheLocale) {
  // The same view is expected in UTF-8, or in Latin-1 bytes for Latin-1 and Latin-9 locales
  // (whether named with or without "@euro" or a short encoding). The C and POSIX locales are
  // expected to give UTF-8.
  const Args args = {"--gamme", "--degres", "--solfege", "do", "altere"};
  const std::string utf8 =
      "Gamme : do alt\xc3\xa9r\xc3\xa9\n"
      "Notes : do r\xc3\xa9"
      "b mib fab solb lab sib\n"
      "Intervalles : 1 b2 b3 b4 b5 b6 b7\n"
      "Gamme m\xc3\xa8re : r\xc3\xa9"
      "b mineur m\xc3\xa9lodique (mode 7)\n"
      "\n"
      "i\xc2\xb0     dodim     dom7b5      do mib solb sib\n";
  const std::string latin =
      "Gamme : do alt\xe9r\xe9\n"
      "Notes : do r\xe9"
      "b mib fab solb lab sib\n"
      "Intervalles : 1 b2 b3 b4 b5 b6 b7\n"
      "Gamme m\xe8re : r\xe9"
      "b mineur m\xe9lodique (mode 7)\n"
      "\n"
      "i\xb0     dodim     dom7b5      do mib solb sib\n";
  const struct {
    const char* locale;
    const std::string& out;
  } locales[] = {
      {"LC_ALL=C.UTF-8", utf8},
      {"LC_ALL=fr_FR.UTF-8", utf8},
      {"LC_ALL=fr_FR.ISO-8859-1", latin},
      {"LC_ALL=fr_FR.iso88591", latin},
      {"LC_ALL=fr_FR.ISO-8859-15", latin},
      {"LC_ALL=fr_FR@euro", latin},
      {"LC_ALL=C", utf8},
      {"LC_ALL=POSIX", utf8},
  };
  for (const auto& l : locales) {
    const Outcome run = RunCommand(args, {l.locale});
    // Only the start of the output, the length of the expected text, is compared; the rest of the
    // degrees view is not checked here.
    EXPECT_EQ(run.out.substr(0, l.out.size()), l.out) << l.locale;
    EXPECT_EQ(run.status, 0) << l.locale;
  }
}

// Every name musicians give the scales outside the menus, in one argument
// and in its words, names its scale; misspelt or cut short, none does.
TEST(CommandLine, TheScalesOutsideTheMenusByTheirNames) {
  // Each name is tried both as one argument and split into words, which then become three or four
  // operands that ParseArguments joins. A name that is misspelt, partial or wrong must be refused.
  const struct {
    const char* name;
    const char* scale;  // as --gamme names it, "" for none
  } cases[] = {
      {"mineur harmonique", "mineur harmonique"},
      {"harmonic minor", "mineur harmonique"},
      {"Mineur Harmonique", "mineur harmonique"},
      {"mineur m\xc3\xa9lodique", "mineur mélodique"},
      {"melodic minor", "mineur mélodique"},
      {"mineur jazz", "mineur mélodique"},
      {"phrygien dominant", "phrygien dominant"},
      {"phrygian dominant", "phrygien dominant"},
      {"espagnol", "phrygien dominant"},
      {"alt\xc3\xa9r\xc3\xa9", "altéré"},
      {"altered", "altéré"},
      {"superlocrien", "altéré"},
      {"super locrian", "altéré"},
      {"lydien dominant", "lydien dominant"},
      {"lydian dominant", "lydien dominant"},
      {"lydien b7", "lydien dominant"},
      {"lydien augment\xc3\xa9", "lydien augmenté"},
      {"lydian augmented", "lydien augmenté"},
      {"mixolydien b6", "mixolydien b6"},
      {"mixolydian b6", "mixolydien b6"},
      {"locrien #2", "locrien #2"},
      {"locrian #2", "locrien #2"},
      {"locrien \xe2\x99\xae"
       "2",
       "locrien #2"},
      {"dorien b2", "dorien b2"},
      {"dorian b2", "dorien b2"},
      {"locrien 6", "locrien 6"},
      {"locrien \xe2\x99\xae"
       "6",
       "locrien 6"},
      {"ionien #5", "ionien augmenté"},
      {"ionien augment\xc3\xa9", "ionien augmenté"},
      {"dorien #4", "dorien #4"},
      {"lydien #2", "lydien #2"},
      {"lydien #9", "lydien #2"},
      {"ultralocrien", "ultralocrien"},
      {"pentatonique majeure", "pentatonique majeure"},
      {"major pentatonic", "pentatonique majeure"},
      {"penta mineure", "pentatonique mineure"},
      {"minor pentatonic", "pentatonique mineure"},
      {"blues", "blues"},
      {"blues mineur", "blues"},
      {"minor blues", "blues"},
      {"major blues", "blues majeur"},
      {"blues majeur", "blues majeur"},
      {"mineur harmonik", ""},
      {"harmonique", ""},
      {"dominant", ""},
      {"locrien #3", ""},
  };
  for (const auto& c : cases) {
    const std::string name = c.name;
    // Where a name is refused, the expected first line is empty.
    const std::string expected =
        *c.scale ? "Gamme : C " + std::string(c.scale) + "\n" : "";
    // In one argument, and in its words.
    Args words = {"--gamme", "do"};
    for (const std::string& word : Words(name)) words.push_back(word);
    for (const Args& args : {Args{"--gamme", "do", name}, words}) {
      const Outcome run = RunCommand(args);
      // When the output is empty, find returns npos and npos + 1 wraps round to 0, so substr gives
      // "" and matches the empty expectation.
      EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), expected) << name;
      // Status 2 is the usage error of a refused scale name.
      EXPECT_EQ(run.status, *c.scale ? 0 : 2) << name;
    }
  }
  // The menus' numbers stay theirs: 8 is no scale.
  EXPECT_EQ(RunCommand({"--gamme", "do", "8"}).status, 2);
}

// Each case must print nothing on stdout and exit with status 2. The order of ParseArguments'
// checks decides the message. "--solfege --midi - 1 1" is refused for --solfege because --midi is
// no text view, and "--accords h 1" gets the key error.
TEST(CommandLine, ScaleViewsRefuseWhatTheyCannotDo) {
  const struct {
    Args args;
    std::string err;
  } cases[] = {
      {{"--json", "--gamme", "1", "1"}, kAlone},
      {{"--degres", "la", "blues"},
       "gammalune: « blues » : une gamme de 6 notes n'a pas d'accords par "
       "tierces "
       "(--degres, --accords)\n"},
      {{"--gamme", "--accords", "do", "pentatonique", "majeure"},
       "gammalune: « pentatonique majeure » : une gamme de 5 notes n'a pas "
       "d'accords par tierces (--degres, --accords)\n"},
      {{"--midi", "-", "--gamme", "1", "1"}, kAlone},
      {{"--accords", "--midi", "-", "1", "1"}, kAlone},
      {{"--partition", "-", "--degres", "1", "1"}, kAlone},
      {{"--midi", "a.mid", "--partition", "b.musicxml", "1", "1"}, kAlone},
      {{"--partition", "-", "--partition", "-", "1", "1"},
       "gammalune: l'option « --partition » est donnée deux fois : un seul "
       "fichier" +
           kSeeHelp},
      {{"--partition", "--gamme", "1", "1"},
       "gammalune: --partition : il manque le nom du fichier avant « --gamme "
       "»" +
           kSeeHelp},
      {{"--solfege", "--midi", "-", "1", "1"},
       "gammalune: --solfege va avec une vue : --gamme, --degres, --accords, "
       "--clavier ou --manche" +
           kSeeHelp},
      {{"--solfege", "--json", "1", "1"},
       "gammalune: --solfege va avec une vue : --gamme, --degres, --accords, "
       "--clavier ou --manche" +
           kSeeHelp},
      {{"--solfege", "1", "1"},
       "gammalune: --solfege va avec une vue : --gamme, --degres, --accords, "
       "--clavier ou --manche" +
           kSeeHelp},
      {{"--gamme"}, "gammalune: il manque la tonalité et le mode" + kSeeHelp},
      {{"--degres", "re"},
       "gammalune: il manque le mode après la tonalité « re »" + kSeeHelp},
      {{"--gammes", "1", "1"},
       "gammalune: option inconnue : « --gammes »" + kSeeHelp},
      {{"--accords", "h", "1"},
       "gammalune: tonalité inconnue : « h » (attendu : " + kKeys},
  };
  for (const auto& c : cases) {
    const Outcome run = RunCommand(c.args);
    const std::string name = ::testing::PrintToString(c.args);
    EXPECT_EQ(run.out, "") << name;
    EXPECT_EQ(run.err, c.err) << name;
    EXPECT_EQ(run.status, 2) << name;
  }
}

// What people type for a key and a mode, and the scale it names.
TEST(CommandLine, NamesAsMusiciansWriteThem) {
  // "mi bémol majeur" joins its first two words into the key. "si b" is a single argument that
  // already holds a blank. "+3 +1" are numbers with a sign, and "mix" or "dor" are short mode
  // names. Each case must equal the report of its numbers.
  const struct {
    Args args;
    int key, mode;
  } cases[] = {
      // clang-format off
      {{"mi", "b\xc3\xa9mol", "majeur"}, 4, 1},      // mi bémol majeur
      {{"fa", "di\xc3\xa8se", "mineur"}, 7, 2},      // fa dièse mineur
      {{"si b", "lydien"}, 11, 5},
      {{"sol", "#", "mix"}, 9, 6},
      {{"mi\xe2\x99\xad", "dor"}, 4, 3},             // mi♭
      {{"F\xe2\x99\xaf", "phr"}, 7, 7},              // F♯
      {{"r\x65\xcc\x81", "lyd"}, 3, 5},              // re + combining acute
      {{"ut", "maj"}, 1, 1},
      {{"ut#", "min"}, 2, 2},
      {{"+3", "+1"}, 3, 1},
      {{"la", "mineure"}, 10, 2},
      {{"la", "aeolien"}, 10, 2},
      {{"la", "aeo"}, 10, 2},
      {{"re", "dorienne"}, 3, 3},
      {{"si", "loc"}, 12, 4},
      {{"si", "locrienne"}, 12, 4},
      {{"fa", "lydienne"}, 6, 5},
      {{"sol", "mixolydienne"}, 8, 6},
      {{"mi", "phrygienne"}, 5, 7},
      {{"do", "ionique"}, 1, 1},
      {{"do", "ion"}, 1, 1},
      {{"do", "majeure"}, 1, 1},
      // clang-format on
  };
  // ReportOf runs the program again by number, so any difference in spelling between the two runs
  // fails the case.
  for (const auto& c : cases) {
    const Outcome run = RunCommand(c.args);
    EXPECT_EQ(run.out, ReportOf(c.key, c.mode))
        << ::testing::PrintToString(c.args);
    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(c.args);
  }
  // A word that names no accidental still counts as a third argument.
  EXPECT_EQ(RunCommand({"mi", "bleu", "majeur"}).err,
            "gammalune: un argument de trop après la tonalité et le mode : « "
            "majeur »" +
                kSeeHelp);
}

// Scales found from their chords, worked out by hand from the catalogue.
TEST(CommandLine, FindsTheLikelyKeyOfAChartFirst) {
  // The first line of each answer (status 0): the likely key, then the
  // numeral of each chord as typed.
  const struct {
    // Only the first line of each answer is compared: the likeliest scale, then each chord's
    // numeral in the order it was typed.
    Args chart;
    const char* first;
  } charts[] = {
      {{"Dm7", "G7", "Cmaj7"}, "C majeur : ii7 V7 Imaj7"},
      {{"C", "G", "Am", "F"}, "C majeur : I V vi IV"},
      {{"Cmaj7", "Am7", "Dm7", "G7"}, "C majeur : Imaj7 vi7 ii7 V7"},
      {{"C/E", "Dm7", "G7", "C"}, "C majeur : I/3 ii7 V7 I"},
      {{"Am", "E7", "Am"}, "A mineur harmonique : i V7 i"},
      {{"Am", "Dm", "E7", "Am"}, "A mineur harmonique : i iv V7 i"},
      {{"Bm7b5", "E7", "Am"}, "A mineur harmonique : iiø7 V7 i"},
      {{"Cm", "Bdim7", "Cm"},
       "C mineur harmonique : i vii°"
       "7 i"},
      {{"Dm", "G", "Dm"}, "D dorien : i IV i"},
      {{"Em", "F", "Em"}, "E phrygien : i bII i"},
      {{"E", "F", "E"}, "E phrygien dominant : I bII I"},
      {{"F", "G", "Am"}, "A mineur : bVI bVII i"},
      {{"D", "C", "G", "D"}, "D mixolydien : I bVII IV I"},
      {{"C", "D7", "G"}, "G majeur : IV V7 I"},
      {{"C", "Fm", "C"}, "C mixolydien b6 : I iv I"},
      {{"Fadd9", "G9", "C"}, "C majeur : IVadd9 V9 I"},
      {{"Am", "Am/G", "F", "C/E", "Am"}, "A mineur : i i/b7 bVI bIII/3 i"},
      {{"Am", "Adim", "C", "Am"}, "A blues : i i° bIII i"},
      // The two chords of the catalogue that lie outside their major key.
      {{"G9b13"}, "G mixolydien b6 : I9b13"},
      {{"Am13", "D"}, "G majeur : ii13 V"},
      // Spelled as the chords spell them, and in solfege when typed so.
      {{"Eb", "Ab", "Bb"}, "Eb majeur : I IV V"},
      {{"D#", "G#", "A#"}, "D# majeur : I IV V"},
      {{"lam", "mi7", "lam"}, "la mineur harmonique : i V7 i"},
      {{"--solfege", "Am", "E7", "Am"}, "la mineur harmonique : i V7 i"},
      {{"r\xc3\xa9m", "sol", "r\xc3\xa9m"}, "ré dorien : i IV i"},
      {{"C", "G", "Am", "fa di\xc3\xa8se\xc2\xb0"}, "G majeur : IV I ii vii°"},
  };
  // Each chart is a list of arguments after --trouver, so "fa dièse°" stays a single chord.
  for (const auto& c : charts) {
    Args args = {"--trouver"};
    args.insert(args.end(), c.chart.begin(), c.chart.end());
    const Outcome run = RunCommand(args);
    const std::string name = ::testing::PrintToString(c.chart);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.first) << name;
    EXPECT_EQ(run.err, "") << name;
    EXPECT_EQ(run.status, 0) << name;
  }
}

TEST(CommandLine, AnswersAChartWholeWithTheModesOfOneSetOfNotesTogether) {
  // Here the whole answer is compared: the scale, the other modes of the same notes, and for
  // status 3 the nearest scales with the chords outside them in brackets.
  const struct {
    const char* chart;
    std::string out;
    int status;
  } answers[] = {
      {"Dm7 G7 Cmaj7",
       "C majeur : ii7 V7 Imaj7\n"
       "  aussi : D dorien, E phrygien, F lydien, G mixolydien, A mineur, "
       "B locrien\n",
       0},
      {"Am E7 Am",
       "A mineur harmonique : i V7 i\n"
       "  aussi : B locrien 6, C ionien augmenté, D dorien #4, E phrygien "
       "dominant, F lydien #2, G# ultralocrien\n"
       "A mineur mélodique : i V7 i\n"
       "  aussi : B dorien b2, C lydien augmenté, D lydien dominant, E "
       "mixolydien b6, F# locrien #2, G# altéré\n",
       0},
      // None holds them all: the nearest, the chords outside in brackets.
      {"C Ab Bb C",
       "Aucune gamme ne contient tous ces accords ; les plus proches :\n"
       "C mixolydien : I [Ab] bVII I\n"
       "  aussi : D mineur, E locrien, F majeur, G dorien, A phrygien, Bb "
       "lydien\n"
       "C mixolydien b6 : I [Ab] bVII I\n"
       "  aussi : D locrien #2, E altéré, F mineur mélodique, G "
       "dorien b2, Ab lydien augmenté, Bb lydien dominant\n"
       "C majeur : I [Ab] [Bb] I\n"
       "  aussi : D dorien, E phrygien, F lydien, G mixolydien, A mineur, "
       "B locrien\n",
       3},
      {"C7 F7 G7",
       "Aucune gamme ne contient tous ces accords ; les plus proches :\n"
       "C mineur mélodique : [C7] IV7 V7\n"
       "  aussi : D dorien b2, Eb lydien augmenté, F lydien dominant, G "
       "mixolydien b6, A locrien #2, B altéré\n"
       "G mineur : [C7] bVII7 [G7]\n"
       "  aussi : A locrien, Bb majeur, C dorien, D phrygien, Eb lydien, F "
       "mixolydien\n"
       "C majeur : [C7] [F7] V7\n"
       "  aussi : D dorien, E phrygien, F lydien, G mixolydien, A mineur, "
       "B locrien\n",
       3},
      // Am13 holds F#: F major's notes do not hold it.
      {"Am13 F",
       "Aucune gamme ne contient tous ces accords ; les plus proches :\n"
       "F majeur : [Am13] I\n"
       "  aussi : G dorien, A phrygien, Bb lydien, C mixolydien, D mineur, "
       "E locrien\n"
       "A mineur : [Am13] bVI\n"
       "  aussi : B locrien, C majeur, D dorien, E phrygien, F lydien, G "
       "mixolydien\n"
       "G majeur : ii13 [F]\n"
       "  aussi : A dorien, B phrygien, C lydien, D mixolydien, E mineur, "
       "F# locrien\n",
       3},
      // Eight notes: no scale holds even one.
      {"C7b9#9#11b13", "Aucune gamme ne contient tous ces accords.\n", 3},
  };
  // Words splits each chart at its blanks into the chords after --trouver.
  for (const auto& a : answers) {
    Args args = {"--trouver"};
    for (const std::string& word : Words(a.chart)) args.push_back(word);
    const Outcome run = RunCommand(args);
    EXPECT_EQ(run.out, a.out) << a.chart;
    EXPECT_EQ(run.err, "") << a.chart;
    EXPECT_EQ(run.status, a.status) << a.chart;
  }
}

// The output is one line of the moved symbols, spelled in the key the chart is in. Solfege names
// stay solfege and keep the case they were typed in, and a bass note moves with its chord.
TEST(CommandLine, TransposesAChartInItsKey) {
  const struct {
    Args args;
    std::string out;
  } cases[] = {
      {{"+2", "C", "G", "Am", "F"}, "D A Bm G\n"},
      {{"+1", "C", "G", "Am", "F"}, "Db Ab Bbm Gb\n"},  // not C# major
      {{"-1", "C", "G", "Am", "F"}, "B F# G#m E\n"},    // not Cb major
      {{"+6", "C", "G", "Am", "F"}, "F# C# D#m B\n"},   // a tie: sharps
      {{"-11", "C", "G", "Am", "F"}, "Db Ab Bbm Gb\n"},
      {{"+0", "Gb", "Db"}, "Gb Db\n"},
      // Symbols kept as typed, the bass moved too.
      {{"do", "re", "C/E", "Dm7", "G7(b9)", "Cmaj7"},
       "D/F# Em7 A7(b9) Dmaj7\n"},
      {{"-3", "D/F#", "Em7", "A7sus4"}, "B/D# C#m7 F#7sus4\n"},
      // In the chart's own key: A harmonic minor's G# stays a G#'s moved.
      {{"+5", "Am", "E7", "Am"}, "Dm A7 Dm\n"},
      {{"+3", "Am", "E7", "Am"}, "Cm G7 Cm\n"},
      {{"la", "fa", "Am", "E7", "Am"}, "Fm C7 Fm\n"},
      // Solfege stays solfege, in the case typed.
      {{"+2", "lam", "Fa", "Sol7/si"}, "sim Sol La7/do#\n"},
      {{"+1", "do", "fa", "sol"},
       "ré"
       "b solb lab\n"},
      {{"+2", "fa di\xc3\xa8se m", "Re"}, "sol#m Mi\n"},
      // No scale holds them all: the first of the nearest moves.
      {{"+2", "C7", "F7", "G7"}, "D7 G7 A7\n"},
  };
  for (const auto& c : cases) {
    Args args = {"--transposer"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome run = RunCommand(args);
    const std::string name = ::testing::PrintToString(c.args);
    EXPECT_EQ(run.out, c.out) << name;
    EXPECT_EQ(run.err, "") << name;
    EXPECT_EQ(run.status, 0) << name;
  }
  // The tail of the line for a word that is neither a signed interval nor a note, after the quoted
  // word.
  const std::string interval =
      " n'est ni un nombre de -11 à +11 avec son signe (+2, -3) ni deux notes "
      "(do ré)\n";
  const std::string alone =
      "gammalune: --transposer va seul, suivi d'un nombre avec son signe (+2, "
      "-3) ou de deux notes (do ré), puis d'un accord au moins" +
      kSeeHelp;
  // "2" has no sign and, being a number, is not a note. For "+12", Number("12", 11) returns 12,
  // which SignedInterval refuses, and NamedNote refuses "+12" as a number. In "do 2 C", "2" is no
  // note, so "do" is quoted. Both "+2" and "do re" with nothing after them lack a chord.
  const struct {
    Args args;
    std::string err;
  } refused[] = {
      {{"--transposer", "2", "C"},
       "gammalune: --transposer : « 2 »" + interval},
      {{"--transposer", "+12", "C"},
       "gammalune: --transposer : « +12 »" + interval},
      {{"--transposer", "do", "2", "C"},
       "gammalune: --transposer : « do »" + interval},
      {{"--transposer", "+2"}, alone},
      {{"--transposer", "do", "re"}, alone},
      {{"--transposer"}, alone},
      {{"--gamme", "--transposer", "+2", "C"}, alone},
      {{"--transposer", "+2", "C", "H7"},
       "gammalune: accord illisible : « H7 » (attendu : une note et un symbole "
       "comme Am, C7, Fmaj7, Bm7b5, solm)\n"},
  };
  for (const auto& r : refused) {
    const Outcome run = RunCommand(r.args);
    EXPECT_EQ(run.out, "") << ::testing::PrintToString(r.args);
    EXPECT_EQ(run.err, r.err) << ::testing::PrintToString(r.args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(r.args);
  }
}

// Other symbols for the same chord must give the same output; "rém7" must equal "Dm7" with
// --solfege, since solfege input answers in solfege.
TEST(CommandLine, FindsTheScalesThatHoldTheChords) {
  // The same chords under their other symbols find the same scales.
  const struct {
    Args chords, same_as;
  } aliases[] = {
      {{"CM7"}, {"Cmaj7"}},
      {{"C7M"}, {"Cmaj7"}},
      {{"B\xc3\xb8"}, {"Bm7b5"}},  // Bø
      {{"B\xc2\xb0"}, {"Bdim"}},   // B°
      {{"C-7"}, {"Cmin7"}},
      {{"C\xce\x94"}, {"Cmaj7"}},               // CΔ
      {{"r\xc3\xa9m7"}, {"--solfege", "Dm7"}},  // rém7
  };
  for (const auto& a : aliases) {
    Args one = {"--trouver"}, other = {"--trouver"};
    one.insert(one.end(), a.chords.begin(), a.chords.end());
    other.insert(other.end(), a.same_as.begin(), a.same_as.end());
    const Outcome run = RunCommand(one);
    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(a.chords);
    EXPECT_EQ(run.out, RunCommand(other).out)
        << ::testing::PrintToString(a.chords);
  }
  // The refusals of --trouver print the chord they could not read, or say that --trouver must come
  // first and be followed by a chord.
  const struct {
    Args args;
    std::string err;
  } refused[] = {
      {{"--trouver", "Am", "Cxyz"},
       "gammalune: accord illisible : « Cxyz » (attendu : une note et un "
       "symbole "
       "comme Am, C7, Fmaj7, Bm7b5, solm)\n"},
      {{"--trouver", "H7"},
       "gammalune: accord illisible : « H7 » (attendu : une note et un symbole "
       "comme Am, C7, Fmaj7, Bm7b5, solm)\n"},
      {{"--trouver"},
       "gammalune: --trouver va seul, suivi d'un accord au moins" + kSeeHelp},
      {{"--gamme", "--trouver", "C"},
       "gammalune: --trouver va seul, suivi d'un accord au moins" + kSeeHelp},
      {{"1", "--trouver", "C"},
       "gammalune: --trouver va seul, suivi d'un accord au moins" + kSeeHelp},
      {{"1", "1", "--trouver", "C", "G"},
       "gammalune: --trouver va seul, suivi d'un accord au moins" + kSeeHelp},
  };
  for (const auto& r : refused) {
    const Outcome run = RunCommand(r.args);
    EXPECT_EQ(run.err, r.err) << ::testing::PrintToString(r.args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(r.args);
  }
}

namespace {

struct Struck {
  // The end tick is -1 while ReadMidi still holds the note as sounding. The defaulted == lets two
  // vectors of Struck be compared whole.
  int tick;  // since the start
  int note;
  int end;  // the tick of its note-off
  bool operator==(const Struck&) const = default;
};

// Reads a format 0 MIDI file back: its header, its one track's length, the
// tempo, and every note struck with its time and the time it is released;
// fails the test on a fault, a note released that was not sounding among
// them.
std::vector<Struck> ReadMidi(const std::string& file) {
  // Reads `count` bytes as a big-endian number. at() throws on a read past the end, and that fails
  // the test.
  auto number = [&](std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
      value = value << 8 | static_cast<unsigned char>(file.at(at + i));
    return value;
  };
  EXPECT_EQ(file.substr(0, 4), "MThd");
  EXPECT_EQ(number(4, 4), 6u);
  EXPECT_EQ(number(8, 2), 0u);     // format 0
  EXPECT_EQ(number(10, 2), 1u);    // one track
  EXPECT_EQ(number(12, 2), 480u);  // ticks a quarter note
  EXPECT_EQ(file.substr(14, 4), "MTrk");
  // The track's stated length must be the rest of the file: the 14-byte header plus the 8 bytes of
  // "MTrk" and its length make 22.
  EXPECT_EQ(number(18, 4), file.size() - 22);
  std::vector<Struck> struck;
  int tick = 0;
  bool tempo = false, end = false;
  for (std::size_t at = 22; at < file.size() && !end;) {
    int delta = 0;
    unsigned char byte;
    // The delta time is a variable-length number of 7 bits per byte, and a set high bit means
    // another byte follows. The bytes 0x83 0x60 give (3 << 7) | 0x60 = 480.
    do {
      byte = file.at(at++);
      delta = delta << 7 | (byte & 0x7f);
    } while (byte & 0x80);
    tick += delta;
    // Every event must carry its own status byte, since this reader does not carry one over from
    // the event before. 0xff is a meta event with a type and a one-byte length. Every other status
    // is taken as a channel event with two data bytes.
    const unsigned char status = file.at(at++);
    if (status == 0xff) {
      const unsigned char type = file.at(at++);
      const unsigned char size = file.at(at++);
      // The tempo is in microseconds per quarter note: 60,000,000 / 600,000 = 100 quarter notes a
      // minute.
      if (type == 0x51) tempo = number(at, 3) == 600000;  // 100 a minute
      // The loop stops at the end-of-track meta event.
      end = type == 0x2f;
      at += size;
    } else {
      const int note = file.at(at);
      if (status == 0x90) struck.push_back({tick, note, -1});
      // Only 0x90 and 0x80 on channel 0 count as note on and note off. A note off closes the
      // earliest note of that pitch still sounding.
      if (status == 0x80) {
        auto sounding =
            std::find_if(struck.begin(), struck.end(),
                         [&](auto& s) { return s.note == note && s.end < 0; });
        if (sounding == struck.end()) {
          ADD_FAILURE() << "note " << note << " released at " << tick
                        << " was not sounding";
        } else {
          sounding->end = tick;
        }
      }
      // Skips the note number and velocity, the two data bytes.
      at += 2;
    }
  }
  EXPECT_TRUE(tempo);
  EXPECT_TRUE(end);
  return struck;
}

// What a scale's file should strike: the scale in quarter notes, then the
// seven chords in half notes, each note released when the next one sounds.
std::vector<Struck> Expected(const std::vector<int>& scale,
                             const std::vector<std::vector<int>>& chords) {
  // 480 ticks make a quarter note and 960 a half note. A scale of eight notes ends at tick 3840,
  // so the first chord sounds from 3840 to 4800.
  std::vector<Struck> struck;
  int tick = 0;
  for (int note : scale) {
    struck.push_back({tick, note, tick + 480});
    tick += 480;
  }
  for (const auto& chord : chords) {
    // The notes of a chord are listed in the given order and all start at the same tick, so the
    // file must strike them in that order.
    for (int note : chord) struck.push_back({tick, note, tick + 960});
    tick += 960;
  }
  return struck;
}

// The file's bytes, unchanged. A path that cannot be opened gives an empty string.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The names in `folder`, sorted.
std::vector<std::string> Names(const std::string& folder) {
  // Sorted so that the result does not depend on the order in which the directory lists its
  // entries.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// `st` starts at zero, so a path that stat cannot read gives 0.
mode_t Permissions(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

}  // namespace

// Each scale is written to a file and read back with ReadMidi, and the run must print nothing. A
// blues has six notes and the octave, and no chords after them.
TEST(CommandLine, MidiFilesHoldTheScaleThenItsSeventhChords) {
  const TempFolder folder;
  const std::string path = folder.path + "gammalune-test.mid";
  const struct {
    Args scale;
    std::vector<Struck> struck;
  } cases[] = {
      {{"re", "dorien"},  // D4 is 62
       Expected({62, 64, 65, 67, 69, 71, 72, 74}, {{62, 65, 69, 72},
                                                   {64, 67, 71, 74},
                                                   {65, 69, 72, 76},
                                                   {67, 71, 74, 77},
                                                   {69, 72, 76, 79},
                                                   {71, 74, 77, 81},
                                                   {72, 76, 79, 83}})},
      {{"9", "5"},  // A flat lydian, from 68
       Expected({68, 70, 72, 74, 75, 77, 79, 80}, {{68, 72, 75, 79},
                                                   {70, 74, 77, 80},
                                                   {72, 75, 79, 82},
                                                   {74, 77, 80, 84},
                                                   {75, 79, 82, 86},
                                                   {77, 80, 84, 87},
                                                   {79, 82, 86, 89}})},
      {{"la", "blues"},  // six notes and the octave, no chords by thirds
       Expected({69, 72, 74, 75, 76, 79, 81}, {})},
  };
  for (const auto& c : cases) {
    Args args = {"--midi", path};
    args.insert(args.end(), c.scale.begin(), c.scale.end());
    const Outcome run = RunCommand(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    const std::string file = Contents(path);
    // The whole list of strikes must match, times and releases included, not only the pitches.
    EXPECT_TRUE(ReadMidi(file) == c.struck) << c.scale[0];
    // "-" writes the same bytes to standard output, under any locale.
    args[1] = "-";
    // Writing to "-" must give exactly the bytes of the file, under a UTF-8 locale as well.
    EXPECT_TRUE(RunCommand(args, {"LC_ALL=C.UTF-8"}).out == file) << c.scale[0];
  }
}

// --midi writes to what a path names as cp does: a regular file, or none, is
// replaced whole and keeps its permission bits; a symlink stays a link and
// its target is written; a device or a FIFO is written into; a directory is
// refused. Nothing is ever left beside the file.
// The MIDI file and the score, written as cp writes: the same cases for
// both options.
TEST(CommandLine, FilesWriteToTheirDestinationAsCpDoes) {
  // Each option runs through the same destinations. The bytes written to "-" are the reference for
  // every file.
  for (const char* option : {"--midi", "--partition"}) {
    SCOPED_TRACE(option);
    const std::string bytes = RunCommand({option, "-", "re", "dorien"}).out;
    ASSERT_FALSE(bytes.empty());
    // 251 bytes plus ".mid" make 255, a full file name.
    const std::string long_name = std::string(251, 'n') + ".mid";
    // make prepares the path and returns "" to run the case, or the reason to skip it. `err` holds
    // "%" where the path goes.
    const struct {
      const char* name;
      std::string path;                                     // in the folder
      std::function<std::string(const std::string&)> make;  // "" or why skipped
      mode_t mode;  // the file's permissions afterwards; 0: not a regular file
      std::vector<std::string> names;  // the folder afterwards
      std::string err;                 // with "%" for the path given
    } cases[] = {
        {"a new file, under umask 027",
         "new.mid",
         [](const std::string&) { return ""; },
         0640,
         {"new.mid"},
         ""},
        {"a 0600 file",
         "older.mid",
         [](const std::string& path) {
           std::ofstream(path) << "older";
           chmod(path.c_str(), 0600);
           return "";
         },
         0600,
         {"older.mid"},
         ""},
        {"a symlink to a 0600 file",
         "link.mid",
         [](const std::string& path) {
           const std::string target =
               path.substr(0, path.rfind('/')) + "/t.mid";
           std::ofstream(target) << "older";
           chmod(target.c_str(), 0600);
           symlink("t.mid", path.c_str());
           return "";
         },
         0600,
         {"link.mid", "t.mid"},
         ""},
        {"a name of 255 bytes",
         long_name,
         [](const std::string&) { return ""; },
         0640,
         {long_name},
         ""},
        {"a null device",
         "null",
         [](const std::string& path) -> std::string {
           if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
             return std::string("mknod: ") + std::strerror(errno) +
                    " (the test needs root)";
           const int fd = open(path.c_str(), O_WRONLY);
           if (fd < 0)
             return std::string("the temporary folder takes no devices: ") +
                    std::strerror(errno);
           close(fd);
           return "";
         },
         0,
         {"null"},
         ""},
        {"a directory",
         "folder",
         [](const std::string& path) {
           mkdir(path.c_str(), 0755);
           return "";
         },
         0,
         {"folder"},
         "gammalune: %: Is a directory\n"},
    };
    for (const auto& c : cases) {
      const TempFolder folder;
      const std::string path = folder.path + c.path;
      // The device case needs root to create the node, so elsewhere it is skipped with a printed
      // reason rather than failed.
      const std::string skipped = c.make(path);
      if (!skipped.empty()) {
        std::printf("not tried here: %s: %s\n", c.name, skipped.c_str());
        continue;
      }
      Pipe err;
      // The umask is set in the child before the program runs. A new file is expected as 0640,
      // which is 0666 & ~027 with its write and read bits for others cleared.
      Child program(StartProgram(-1, -1, err.write, {"LC_ALL=C"},
                                 [] { umask(027); },
                                 {option, path, "re", "dorien"}));
      // The parent closes its copy of the write end, so Collect sees the end of input once the
      // child exits.
      err.CloseWrite();
      std::string expected_err = c.err;
      if (const auto at = expected_err.find('%'); at != std::string::npos)
        expected_err.replace(at, 1, path);
      EXPECT_EQ(Collect(err.read), expected_err) << c.name;
      // Status 1 goes with an error line, as for the directory; without one the status must be 0.
      EXPECT_EQ(program.Wait(), c.err.empty() ? 0 : 1) << c.name;
      EXPECT_EQ(Names(folder.path), c.names) << c.name;
      if (c.mode != 0) {
        EXPECT_EQ(Contents(path), bytes) << c.name;
        EXPECT_EQ(Permissions(path), c.mode) << c.name;
      }
      if (c.path == "link.mid") {
        EXPECT_TRUE(std::filesystem::is_symlink(path)) << c.name;
      }
      if (c.path == "null") {
        struct stat st {};
        EXPECT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << c.name;
      }
    }

    // Where a reader waits: a FIFO, standard output through /dev/stdout.
    const TempFolder folder;
    // The program's open of the FIFO for writing waits until this thread opens it for reading. The
    // bytes must go through the FIFO, which stays the only name in the folder rather than being
    // replaced by a file.
    const std::string fifo = folder.path + "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] {
      const int fd = open(fifo.c_str(), O_RDONLY);
      read = Collect(fd);
      close(fd);
    });
    const Outcome to_fifo = RunCommand({option, fifo, "re", "dorien"});
    reader.join();
    EXPECT_EQ(to_fifo.status, 0);
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(Names(folder.path), std::vector<std::string>{"fifo"});
    // /dev/stdout is a path like any other, and the bytes must still reach standard output.
    const Outcome to_stdout =
        RunCommand({option, "/dev/stdout", "re", "dorien"});
    EXPECT_EQ(to_stdout.status, 0);
    EXPECT_EQ(to_stdout.out, bytes);
  }
}

// A write that fails, or that a signal cuts short, leaves the older file as
// it was and nothing beside it; the file is on disk before it is renamed.
TEST(CommandLine, AFailedWriteLeavesTheOlderFile) {
  // Every run preloads the library named by GAMMALUNE_INTERPOSE, and each case adds its own
  // environment variables.
  const std::string preload = std::string("LD_PRELOAD=") + GAMMALUNE_INTERPOSE;
  for (const char* option : {"--midi", "--partition"}) {
    SCOPED_TRACE(option);
    // In each case the older file must keep its contents and must remain the only name in the
    // folder. The error line comes after "gammalune: PATH: ", and a run cut by a signal writes
    // none but exits with 128 plus the signal.
    const struct {
      const char* name;
      std::vector<std::string> env;
      int caller_xfsz;  // how the caller leaves SIGXFSZ
      std::string err;  // after "gammalune: PATH: "
      int status;
    } cases[] = {
        {"a file too large", {}, -1, "File too large\n", 1},
        {"a file too large, SIGXFSZ ignored", {}, 1, "File too large\n", 1},
        {"a failed rename",
         {"GAMMALUNE_TEST_RENAME_ERROR=30"},
         0,
         "Read-only file system\n",
         1},
        {"SIGTERM in the middle",
         {"GAMMALUNE_TEST_SIGNAL=15"},
         0,
         "",
         128 + SIGTERM},
        {"SIGHUP in the middle",
         {"GAMMALUNE_TEST_SIGNAL=1"},
         0,
         "",
         128 + SIGHUP},
        {"SIGINT in the middle",
         {"GAMMALUNE_TEST_SIGNAL=2"},
         0,
         "",
         128 + SIGINT},
        {"SIGUSR2 in the middle",
         {"GAMMALUNE_TEST_SIGNAL=12"},
         0,
         "",
         128 + SIGUSR2},
    };
    for (const auto& c : cases) {
      const TempFolder folder;
      const std::string path = folder.path + "older.mid";
      std::ofstream(path) << "older";
      std::vector<std::string> env = {"LC_ALL=C", preload};
      env.insert(env.end(), c.env.begin(), c.env.end());
      Pipe err;
      const int xfsz = c.caller_xfsz;
      Child program(
          StartProgram(-1, -1, err.write, env,
                       [xfsz] {
                         // With -1 the file-size limit is set and SIGXFSZ stays at its default.
                         // With 1 the signal is ignored before the limit is set. With 0 there is
                         // no limit. Both limited cases expect "File too large" and status 1.
                         if (xfsz < 0) {
                           rlimit tiny{100, 100};  // bytes a file may hold
                           setrlimit(RLIMIT_FSIZE, &tiny);
                         }
                         signal(SIGXFSZ, xfsz > 0 ? SIG_IGN : SIG_DFL);
                         if (xfsz > 0) {
                           rlimit tiny{100, 100};
                           setrlimit(RLIMIT_FSIZE, &tiny);
                         }
                       },
                       {option, path, "re", "dorien"}));
      err.CloseWrite();
      const std::string message = Collect(err.read);
      EXPECT_EQ(program.Wait(), c.status) << c.name;
      EXPECT_EQ(message,
                c.err.empty() ? "" : "gammalune: " + path + ": " + c.err)
          << c.name;
      EXPECT_EQ(Contents(path), "older") << c.name;
      EXPECT_EQ(Names(folder.path), std::vector<std::string>{"older.mid"})
          << c.name;
    }

    const TempFolder folder;
    const std::string log = folder.path + "calls";
    const Outcome written = RunProgram(
        "", {.env = {"LC_ALL=C", preload, "GAMMALUNE_TEST_LOG=" + log},
             .args = {option, folder.path + "new.mid", "1", "1"}});
    EXPECT_EQ(written.status, 0);
    // The calls log must show fsync before rename, so the file's bytes are on disk before it takes
    // the target's name.
    EXPECT_EQ(Contents(log), "fsync\nrename\n");
    // A path in a folder that does not exist is refused with status 1 and the system's message.
    const Outcome run =
        RunCommand({option, folder.path + "none/x.mid", "1", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "gammalune: " + folder.path +
                           "none/x.mid: No such file or directory\n");
  }
}
