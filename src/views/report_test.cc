// The scale report as the dialogue and the command line write it, in memory.
#include "views/report.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "harmony/modes.h"
#include "harmony/notes.h"
#include "testing.h"

namespace {

// The worked example, key 10 in mineur, opens with two line feeds, then the heading with "A"
// padded to three columns.
const std::string kHeading10And2 =
    "\n\nLa gamme de A    mineur aeolian contient :\n\n";

// The chord lines of the major key C, from the worked example's report.
std::string ChordsOfC() {
  std::string report = Report10And2();
  // Check that the worked example starts with this heading, then keep only the chord lines after
  // it.
  EXPECT_EQ(report.rfind(kHeading10And2, 0), 0u);
  return report.substr(kHeading10And2.size());
}

// `chords` with every root's name taken out.
std::string Unnamed(const std::string& chords) {
  std::string out;
  // Each line is copied along with its line feed, so blank lines between degrees stay in place.
  for (std::size_t at = 0, eol; at < chords.size(); at = eol + 1) {
    eol = chords.find('\n', at);
    std::string line = chords.substr(at, eol - at + 1);
    // "Un accord de " is 13 characters, so this takes out the three-column name field that follows
    // it.
    if (line.rfind("Un accord de ", 0) == 0) line.erase(13, 3);
    out += line;
  }
  return out;
}

}  // namespace

// The names repeat every 12 numbers, so 22 is "A" like 10. Any number outside 1 to 36 gives an
// empty field.
TEST(Rapportafonda, WritesTheThreeCharacterNameOrNothing) {
  const struct {
    std::int32_t note;
    const char* field;
  } cases[] = {
      {1, "C  "},    {2, "C# "},  {3, "D  "},  {4, "D# "},  {5, "E  "},
      {6, "F  "},    {7, "F# "},  {8, "G  "},  {9, "G# "},  {10, "A  "},
      {11, "A# "},   {12, "B  "}, {13, "C  "}, {22, "A  "}, {24, "B  "},
      {25, "C  "},   {33, "G# "}, {36, "B  "}, {0, ""},     {-1, ""},
      {-12, ""},     {-24, ""},   {37, ""},    {48, ""},    {INT_MAX, ""},
      {INT_MIN, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Capture([&] { Rapportafonda(c.note); }), c.field)
        << "note " << c.note;
  }
}

TEST(Rapportafonda, AddsNoSeparatorBetweenCalls) {
  EXPECT_EQ(Capture([] {
              Rapportafonda(DO);
              Rapportafonda(DODI);
              // 37 writes nothing, so the field for SI follows C# directly.
              Rapportafonda(37);
              Rapportafonda(SI);
            }),
            "C  C# B  ");
}

// Every chord line names the root of its degree: the parent major key lies on
// or above the key, below the next octave, and its degrees are the steps of
// the major scale; roots past 36 have no name.
TEST(Magammecontient, EveryChordLineNamesTheRootOfItsDegree) {
  const char* const names[12] = {"C  ", "C# ", "D  ", "D# ", "E  ", "F  ",
                                 "F# ", "G  ", "G# ", "A  ", "A# ", "B  "};
  const std::set<int>& major = kScales[0];
  for (std::int32_t mode = MAJEUR; mode <= PHRYGIAN; ++mode) {
    for (std::int32_t key = 1; key <= 36; ++key) {
      SCOPED_TRACE(std::to_string(key) + "/" + std::to_string(mode));
      int up = 0;
      // `up` is how far above the key the major scale of the same pitch classes starts. For key 3
      // in DORIAN, C major on 13 gives an `up` of 10.
      while (PitchClasses(key + up, major) !=
             PitchClasses(key, kScales[mode - 1]))
        ++up;
      ASSERT_LT(up, 12);

      const std::string report = Report(key, mode);
      std::size_t at = report.find(":\n\n") + 3;
      for (int step : major) {  // the degrees, in order
        const int root = key + up + step;
        // A root past 36 expects an empty name, so the line must read "Un accord de " plus a
        // blank.
        const std::string name = root <= 36 ? names[(root - 1) % 12] : "";
        int lines = 0;
        // A degree's lines end at the first blank line, where find returns `at` itself. The ++at
        // after the loop steps over that blank line.
        for (std::size_t eol; (eol = report.find('\n', at)) != at;
             at = eol + 1) {
          const std::string line = report.substr(at, eol - at);
          ASSERT_EQ(line.rfind("Un accord de ", 0), 0u) << line;
          EXPECT_EQ(line.substr(13, name.size() + 1), name + " ") << line;
          ++lines;
        }
        EXPECT_GT(lines, 0) << "degree on " << root;
        ++at;
      }
      // After the seventh degree, only the report's closing line feed is left.
      EXPECT_EQ(report.substr(at), "\n");
    }
  }
}

TEST(Magammecontient, WorkedExampleMatchesTheFixture) {
  EXPECT_EQ(Report(10, MINEUR), Report10And2());
}

TEST(Magammecontient, RendersTheAccentForUtf8) {
  // The fixture holds the raw 0x82 byte for "é". The UTF-8 report must equal the fixture with that
  // byte rendered.
  ASSERT_NE(Report10And2().find('\x82'), std::string::npos);
  EXPECT_EQ(Report(10, MINEUR, true), Utf8(Report10And2()));
}

// Keys 1 and 13 both name C, so each case checks its heading and then the same C major chord
// lines.
TEST(Magammecontient, NamesTheChosenKeyAndListsItsParentKey) {
  // Each of these scales has C major as its parent key.
  const struct {
    std::int32_t key, mode;
    const char* heading;
  } cases[] = {
      {1, MAJEUR, "\n\nLa gamme de C    majeur contient :\n\n"},
      {13, MAJEUR, "\n\nLa gamme de C    majeur contient :\n\n"},
      {3, DORIAN, "\n\nLa gamme de D    dorian contient :\n\n"},
      {12, LOCRIAN, "\n\nLa gamme de B    locrian contient :\n\n"},
      {6, LYDIAN, "\n\nLa gamme de F    lydian contient :\n\n"},
      {8, MIXOLYDIAN, "\n\nLa gamme de G    mixolydian contient :\n\n"},
      {5, PHRYGIAN, "\n\nLa gamme de E    phrygian contient :\n\n"},
  };
  const std::string chords = ChordsOfC();
  for (const auto& c : cases) {
    EXPECT_EQ(Report(c.key, c.mode), c.heading + chords)
        << c.key << "/" << c.mode;
  }
}

TEST(Magammecontient, NoHeadingForANumberThatNamesNoMode) {
  const std::string chords = ChordsOfC();
  for (std::int32_t mode : {0, 8, -1, INT_MAX, INT_MIN}) {
    EXPECT_EQ(Report(13, mode), chords) << "mode " << mode;
  }
  // Without a mode, the report is the major one without its two line feeds and its heading.
  EXPECT_EQ("\n\nLa gamme de C    majeur contient :\n\n" + Report(1, 0),
            Report(1, MAJEUR));
}

TEST(Magammecontient, RootsOutsideTheNamesPrintNoName) {
  // Key 16 in dorian: C# major on 26, whose seventh degree, 37, has no name.
  const std::string report = Report(16, DORIAN);
  EXPECT_EQ(report.rfind("\n\nLa gamme de D#   dorian contient :\n\n"
                         "Un accord de C#  majeur.\n",
                         0),
            0u);
  EXPECT_TRUE(
      report.ends_with("Un accord de A#  ADVANCED madd9.\n\n"
                       "Un accord de  diminu\x82.\n"
                       "Un accord de  ADVANCED augsus4.\n"
                       "Un accord de  ADVANCED m7b5.\n\n\n"));

  // Key 0 in major: the first degree has no name, the second is C#.
  const std::string zero = Report(0, MAJEUR);
  EXPECT_EQ(zero.rfind("\n\nLa gamme de   majeur contient :\n\n"
                       "Un accord de  majeur.\n",
                       0),
            0u);
  EXPECT_NE(zero.find("Un accord de  ADVANCED Maj9sus4.\n\n"
                      "Un accord de C#  mineur.\n"),
            std::string::npos);
}

TEST(Magammecontient, KeysAtThe32BitLimitsNameNothing) {
  // At the 32-bit limits the key names nothing, and the chord lines are C major's with every name
  // field left blank.
  const std::string unnamed = Unnamed(ChordsOfC());
  EXPECT_EQ(Report(INT_MAX, MINEUR),
            "\n\nLa gamme de   mineur aeolian contient :\n\n" + unnamed);
  EXPECT_EQ(Report(INT_MAX - 3, DORIAN),
            "\n\nLa gamme de   dorian contient :\n\n" + unnamed);
  EXPECT_EQ(Report(INT_MIN, 0), unnamed);
  EXPECT_EQ(Report(INT_MIN, PHRYGIAN),
            "\n\nLa gamme de   phrygian contient :\n\n" + unnamed);
}
