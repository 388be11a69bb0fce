#include "harmony/modes.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "testing.h"

namespace {

// The pitch classes of each mode, in semitones above its key, as music theory
// has them; mode n is entry n - 1.
const std::set<int> kScales[] = {
    {0, 2, 4, 5, 7, 9, 11},  // major (ionian)
    {0, 2, 3, 5, 7, 8, 10},  // minor (aeolian)
    {0, 2, 3, 5, 7, 9, 10},  // dorian
    {0, 1, 3, 5, 6, 8, 10},  // locrian
    {0, 2, 4, 6, 7, 9, 11},  // lydian
    {0, 2, 4, 5, 7, 9, 10},  // mixolydian
    {0, 1, 3, 5, 7, 8, 10},  // phrygian
};

std::set<int> PitchClasses(int key, const std::set<int>& scale) {
  std::set<int> classes;
  for (int step : scale) classes.insert((key + step) % 12);
  return classes;
}

const std::string kHeading10And2 =
    "\n\nLa gamme de A    mineur aeolian contient :\n\n";

// The chord lines of the major key C, from the worked example's report.
std::string ChordsOfC() {
  std::string report = Report10And2();
  EXPECT_EQ(report.rfind(kHeading10And2, 0), 0u);
  return report.substr(kHeading10And2.size());
}

// `chords` with every root's name taken out.
std::string Unnamed(const std::string& chords) {
  std::string out;
  for (std::size_t at = 0, eol; at < chords.size(); at = eol + 1) {
    eol = chords.find('\n', at);
    std::string line = chords.substr(at, eol - at + 1);
    if (line.rfind("Un accord de ", 0) == 0) line.erase(13, 3);
    out += line;
  }
  return out;
}

}  // namespace

TEST(TonaliteMajeureParente, HoldsTheScaleOfEveryMenuKeyAndMode) {
  for (std::int32_t mode = MAJEUR; mode <= PHRYGIAN; ++mode) {
    for (std::int32_t key = 1; key <= 12; ++key) {
      const std::int32_t parent = TonaliteMajeureParente(key, mode);
      EXPECT_GE(parent, key) << key << "/" << mode;
      EXPECT_LT(parent, key + 12) << key << "/" << mode;
      EXPECT_EQ(PitchClasses(parent, kScales[0]),
                PitchClasses(key, kScales[mode - 1]))
          << key << "/" << mode;
    }
  }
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
      while (PitchClasses(key + up, major) !=
             PitchClasses(key, kScales[mode - 1]))
        ++up;
      ASSERT_LT(up, 12);

      const std::string report = Report(key, mode);
      std::size_t at = report.find(":\n\n") + 3;
      for (int step : major) {  // the degrees, in order
        const int root = key + up + step;
        const std::string name = root <= 36 ? names[(root - 1) % 12] : "";
        int lines = 0;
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
      EXPECT_EQ(report.substr(at), "\n");
    }
  }
}

TEST(Magammecontient, WorkedExampleMatchesTheFixture) {
  EXPECT_EQ(Report(10, MINEUR), Report10And2());
}

TEST(Magammecontient, RendersTheAccentForUtf8) {
  ASSERT_NE(Report10And2().find('\x82'), std::string::npos);
  EXPECT_EQ(Report(10, MINEUR, true), Utf8(Report10And2()));
}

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
  const std::string unnamed = Unnamed(ChordsOfC());
  EXPECT_EQ(Report(INT_MAX, MINEUR),
            "\n\nLa gamme de   mineur aeolian contient :\n\n" + unnamed);
  EXPECT_EQ(Report(INT_MAX - 3, DORIAN),
            "\n\nLa gamme de   dorian contient :\n\n" + unnamed);
  EXPECT_EQ(Report(INT_MIN, 0), unnamed);
  EXPECT_EQ(Report(INT_MIN, PHRYGIAN),
            "\n\nLa gamme de   phrygian contient :\n\n" + unnamed);
}
