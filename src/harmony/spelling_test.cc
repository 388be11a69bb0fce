// Notes as musicians write them: in process, against names worked out by
// hand.
#include "harmony/spelling.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "harmony/chords.h"
#include "harmony/modes.h"

namespace {

Spelled Note(const std::string& name) {
  Spelled note{};
  EXPECT_TRUE(OrthographeDuNom(name, note)) << name;
  return note;
}

std::string Name(Spelled note, bool solfege = false) {
  char name[kNameSize];
  return std::string(NomEcrit(note, solfege, name));
}

}  // namespace

TEST(Spelling, AboveCountsTheLetterThenTheSize) {
  const struct {
    const char* root;
    Interval interval;
    const char* above;
  } cases[] = {
      {"c", {3, 4}, "E"},
      {"c", {3, 3}, "Eb"},
      {"f#", {3, 4}, "A#"},
      {"bb", {3, 3}, "Db"},
      {"b", {2, 1}, "C"},
      {"gb", {4, 5}, "Cb"},
      {"d#", {3, 4}, "F##"},
      {"eb", {5, 6}, "Bbb"},
      // The root's own letter again, where its pitch class wraps past C: the
      // seventh degree of C# major, the fourth of Gb major.
      {"b#", {1, 0}, "B#"},
      {"b#", {3, 3}, "D#"},
      {"cb", {1, 0}, "Cb"},
      {"cb", {7, 11}, "Bb"},
      {"b#", {5, 7}, "F##"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Name(Above(Note(c.root), c.interval)), c.above)
        << c.root << " + " << c.interval.number << "/" << c.interval.semitones;
}

TEST(Spelling, ANumberTakesTheNameWithFewerAccidentals) {
  const struct {
    int key, mode;
    const char* tonic;
  } cases[] = {
      {1, 1, "C"},   {2, 1, "Db"},  {2, 2, "C#"},
      {9, 5, "Ab"},  {7, 1, "F#"},  // F# and Gb major, six each: the sharp one
      {4, 2, "D#"},  // D# and Eb minor, parent F# and Gb: the sharp one
      {11, 1, "Bb"}, {11, 3, "Bb"}, {11, 4, "A#"},
      {12, 4, "B"},  {6, 6, "F"},
  };
  for (const auto& c : cases) {
    char name[kNameSize];
    EXPECT_EQ(NomEcrit(ToniqueDe(c.key, c.mode), false, name), c.tonic)
        << c.key << " " << c.mode;
  }
}

TEST(Spelling, NumeralsMarkTheDegreeAndItsTriad) {
  const struct {
    const char* tonic;
    std::int32_t mode;
    int index;
    const char* numeral;
  } cases[] = {
      {"c", MAJEUR, 0, "I"},        {"c", MAJEUR, 1, "ii"},
      {"c", MAJEUR, 6, "vii°"},     {"a", MINEUR, 2, "bIII"},
      {"a", MINEUR, 1, "ii°"},      {"f", LYDIAN, 3, "#iv°"},
      {"d", DORIAN, 5, "vi°"},      {"e", PHRYGIAN, 1, "bII"},
      {"g", MIXOLYDIAN, 6, "bVII"}, {"b", LOCRIAN, 0, "i°"},
  };
  for (const auto& c : cases) {
    char numeral[kNameSize];
    const Scale scale = Gamme(Note(c.tonic), c.mode);
    EXPECT_EQ(ChiffreRomain(AccordDuDegre(scale, c.index), numeral), c.numeral)
        << c.tonic << " " << c.mode << " " << c.index;
  }
}

TEST(Spelling, NamesAreFoldedAsTheTablesHoldThem) {
  const struct {
    std::string typed, folded;
  } cases[] = {
      {"RE", "re"},
      {"R\xc3\xa9", "re"},           // é
      {"R\xc3\x89", "re"},           // É
      {"r\xc3\xa8", "re"},           // è
      {"R\xc3\x8a", "re"},           // Ê
      {"r\xe8", "re"},               // è in Latin-1
      {"R\xca", "re"},               // Ê in Latin-1
      {"re\xcc\x81", "re"},          // e and a combining acute, U+0301
      {"re\xcd\x85", "re"},          // U+0345, near the end of the marks
      {"re\xcd\xaf", "re"},          // U+036F, the last
      {"re\xcd\xb0", "re\xcd\xb0"},  // U+0370 is no mark
      {"Mi B\xc3\xa9mol", "mi bemol"},
      {std::string(40, 'x'), ""},  // longer than any name
  };
  for (const auto& c : cases) {
    char buffer[32];
    EXPECT_EQ(std::string(NomSimple(c.typed, buffer)), c.folded) << c.typed;
  }
}

TEST(Spelling, ChordsAreReadAsMusiciansWriteThem) {
  auto bits = [](std::initializer_list<int> pitches) {
    unsigned set = 0;
    for (int pitch : pitches) set |= 1u << pitch;
    return set;
  };
  const struct {
    const char* name;
    bool read;
    int root;
    unsigned pitches;
  } cases[] = {
      {"C", true, 0, bits({0, 4, 7})},
      {"Am", true, 9, bits({9, 0, 4})},
      {"Bbm7", true, 10, bits({10, 1, 5, 8})},
      {"C\xc2\xb0"
       "7",
       true, 0, bits({0, 3, 6, 9})},
      {"F#\xc3\xb8", true, 6, bits({6, 9, 0, 4})},
      {"solm", true, 7, bits({7, 10, 2})},
      {"Dom7", true, 0, bits({0, 3, 7, 10})},
      {"C\xce\x94", true, 0, bits({0, 4, 7, 11})},
      {"G7", true, 7, bits({7, 11, 2, 5})},
      {"Ebmaj7", true, 3, bits({3, 7, 10, 2})},
      {"Caug", true, 0, bits({0, 4, 8})},
      // The same chords as chord books and song sites write them, one line a
      // spelling, grouped by chord.
      {"Cmin7b5", true, 0, bits({0, 3, 6, 10})},
      {"Cm7(b5)", true, 0, bits({0, 3, 6, 10})},
      {"C\xc3\xb8", true, 0, bits({0, 3, 6, 10})},
      {"C\xce\x94"
       "7",
       true, 0, bits({0, 4, 7, 11})},
      {"CMaj7", true, 0, bits({0, 4, 7, 11})},
      {"CMaj", true, 0, bits({0, 4, 7})},
      {"CM6", true, 0, bits({0, 4, 7, 9})},
      {"C69", true, 0, bits({0, 4, 7, 9, 2})},
      {"C6/9", true, 0, bits({0, 4, 7, 9, 2})},
      {"Cm69", true, 0, bits({0, 3, 7, 9, 2})},
      {"Cmin9", true, 0, bits({0, 3, 7, 10, 2})},
      {"C-9", true, 0, bits({0, 3, 7, 10, 2})},
      {"Cmi7", true, 0, bits({0, 3, 7, 10})},
      {"Cm7M", true, 0, bits({0, 3, 7, 11})},
      {"CmMaj7", true, 0, bits({0, 3, 7, 11})},
      {"Co7", true, 0, bits({0, 3, 6, 9})},
      {"C7b9", true, 0, bits({0, 4, 7, 10, 1})},
      {"C7#9", true, 0, bits({0, 4, 7, 10, 3})},
      {"C7b5", true, 0, bits({0, 4, 6, 10})},
      {"C7#5", true, 0, bits({0, 4, 8, 10})},
      {"C7(#11)", true, 0, bits({0, 4, 7, 10, 6})},
      {"C9b13", true, 0, bits({0, 4, 7, 10, 2, 8})},
      {"C13", true, 0, bits({0, 4, 7, 10, 2, 9})},
      {"C(add9)", true, 0, bits({0, 4, 7, 2})},
      {"Csus", true, 0, bits({0, 5, 7})},
      {"C7sus", true, 0, bits({0, 5, 7, 10})},
      {"C7sus4", true, 0, bits({0, 5, 7, 10})},
      {"C7sus2", true, 0, bits({0, 2, 7, 10})},
      {"C(sus2)", true, 0, bits({0, 2, 7})},
      {"C9sus4", true, 0, bits({0, 5, 7, 10, 2})},
      // Roots in words and signs, the bass after a slash.
      {"sol\xe2\x99\xaf"
       "m",
       true, 8, bits({8, 11, 3})},
      {"fa di\xc3\xa8se m", true, 6, bits({6, 9, 1})},
      {"sol diese", true, 8, bits({8, 0, 3})},
      {"mi b\xc3\xa9mol 7", true, 3, bits({3, 7, 10, 1})},
      {"la bemol", true, 8, bits({8, 0, 3})},
      {"C/E", true, 0, bits({0, 4, 7})},
      {"D/F#", true, 2, bits({2, 6, 9})},
      {"Am/G", true, 9, bits({9, 0, 4, 7})},
      {"Bb", true, 10, bits({10, 2, 5})},  // the root wraps at the octave
      {"H7", false, 0, 0},
      {"Cxyz", false, 0, 0},
      {"C7b", false, 0, 0},
      {"C/H", false, 0, 0},
  };
  for (const auto& c : cases) {
    Chord chord;
    EXPECT_EQ(AccordDuNom(c.name, chord), c.read) << c.name;
    if (!c.read) continue;
    EXPECT_EQ(chord.root, c.root) << c.name;
    EXPECT_EQ(chord.pitches, c.pitches) << c.name;
  }
}
