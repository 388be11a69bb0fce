// The search of a chart's scales, against the scales' own spelled notes.
#include "harmony/find.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "harmony/modes.h"
#include "harmony/scales.h"
#include "harmony/spelling.h"

namespace {

Chord Read(const char* name) {
  Chord chord;
  EXPECT_TRUE(AccordDuNom(name, chord)) << name;
  return chord;
}

}  // namespace

// Every scale on every tonic holds a chord exactly when the chord's pitches
// are among the notes that the scale spells: a brute force over Gamme, not
// the search's own sets of pitches.
TEST(Find, AScaleHoldsAChordWhenItSpellsEveryNote) {
  for (const char* name :
       {"C", "Am", "F#m7b5", "Bb7", "Ebmaj7", "G7b9", "Dsus2", "Caug", "Bdim7",
        "A5", "C6/9", "E7#9", "Abm(maj7)", "D/F#", "C7b5", "F9", "G13"}) {
    const Chord chord = Read(name);
    std::set<std::pair<int, int>> expected;  // (scale, tonic's pitch)
    for (std::int32_t scale = 1; scale <= kScaleCount; ++scale) {
      for (std::int32_t key = DO; key <= SI; ++key) {
        const Scale spelled = Gamme(ToniqueDe(key, scale), scale);
        unsigned notes = 0;
        for (int i = 0; i < spelled.size; ++i)
          notes |= 1u << PitchOf(spelled.notes[i]);
        if ((chord.pitches & ~notes) == 0) expected.insert({scale, key - DO});
      }
    }
    FoundScale found[kScalesOnTonics];
    const std::size_t count = GammesContenant({&chord, 1}, found);
    std::set<std::pair<int, int>> got;
    for (std::size_t i = 0; i < count; ++i) {
      got.insert({found[i].scale, PitchOf(found[i].tonic)});
      EXPECT_EQ(found[i].held, 1) << name;
    }
    EXPECT_EQ(got, expected) << name;
    EXPECT_EQ(count, expected.size()) << name;  // each scale once
  }
}

// The numerals count against the major scale of the tonic, on the scales of
// five and six notes too.
TEST(Find, NumeralsCountFromTheMajorScaleOfTheTonic) {
  const struct {
    const char* tonic;
    std::int32_t scale;
    const char* chord;
    std::string numeral;
  } cases[] = {
      {"a", GammeDuNom("pentatonique mineure"), "C", "bIII"},
      {"a", GammeDuNom("pentatonique mineure"), "G", "bVII"},
      {"c", GammeDuNom("blues"), "Gbdim", "bv°"},
      {"c", GammeDuNom("blues majeur"), "Ebsus2", "bIIIsus2"},
      {"f", LYDIAN, "Bm7b5", "#ivø7"},
      {"c", MAJEUR, "Dm7/C", "ii7/7"},
      {"c", MAJEUR, "Dm/C", "ii/b7"},
      {"c", MINEUR, "Abmaj7", "bVImaj7"},
      {"c", MINEUR, "Cm(maj7)", "imaj7"},
      {"c", GammeDuNom("lydien augmente"), "Caug", "I+"},
      {"c", MAJEUR, "Gsus4", "Vsus4"},
      {"c", MAJEUR, "Dm9", "ii9"},
  };
  for (const auto& c : cases) {
    Spelled tonic;
    ASSERT_TRUE(OrthographeDuNom(c.tonic, tonic));
    ASSERT_NE(c.scale, 0);
    const Numeral n = ChiffreDeLAccord(Gamme(tonic, c.scale), Read(c.chord));
    std::string written = std::string(n.accidental) + std::string(n.degree) +
                          std::string(n.quality) + std::string(n.rest);
    if (!n.bass.empty()) written += "/" + std::string(n.bass);
    EXPECT_EQ(written, c.numeral) << c.chord;
  }
}

// The likely key's score, by its three parts.
TEST(Find, TheLikelyKeyWeighsTheEndsAndTheScale) {
  const std::vector<Chord> chart = {Read("Am"), Read("F"), Read("C")};
  const struct {
    int tonic;
    std::int32_t scale;
    int score;
  } cases[] = {
      {0, MAJEUR, 5},
      {9, MINEUR, 4},
      {9, DORIAN, 2},
      {0, MIXOLYDIAN, 3},
      {5, LYDIAN, 1},
      {9, GammeDuNom("mineur harmonique"), 2},
      {0, GammeDuNom("mixolydien b6"), 2},
      {0, GammeDuNom("blues majeur"), 2},
      {2, GammeDuNom("mineur melodique"), 1},
      {4, PHRYGIAN, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Vraisemblance(chart, c.tonic, c.scale), c.score)
        << c.tonic << " " << c.scale;
}
