/*
 * Checks the catalogue against a hand-written table. The texts of all seven groups must be 42
 * distinct ones, each matching a row. FormuleDe must return that row's text and symbol. The
 * formula's intervals, spelled above the root Spelled{0, 0}, must give the row's note names. Names
 * turns the spelled notes into one string so that a whole chord compares in a single check.
 */
#include "harmony/chords.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Joins the names of the first `count` notes with one space between them, giving an empty string
// for zero, so a chord compares as a single string against a row.
std::string Names(const Spelled* notes, int count) {
  std::string names;
  for (int i = 0; i < count; ++i) {
    char name[kNameSize];
    if (i > 0) names += ' ';
    names += NomEcrit(notes[i], false, name);
  }
  return names;
}

}  // namespace

// Every catalogue text has its formula, and each formula spells on C the
// chord that its symbol names.
TEST(Formula, EveryTextOfTheCatalogueSpellsTheChordItNames) {
  // One row for each catalogue text, holding the symbol it should give and its notes above C in
  // the order of its formula's intervals.
  const struct {
    const char* text;
    const char* symbol;
    const char* notes_on_c;
  } expected[] = {
      // clang-format off
      {" majeur.\n",             "",          "C E G"},
      {" majeur 7th.\n",         "maj7",      "C E G B"},
      {" majeur 9th.\n",         "maj9",      "C E G B D"},
      {" fifth.\n",              "5",         "C G"},
      {" fifth 9th.\n",          "5add9",     "C G D"},
      {" suspended 2.\n",        "sus2",      "C D G"},
      {" suspended 4.\n",        "sus4",      "C F G"},
      {" ADVANCED 6.\n",         "6",         "C E G A"},
      {" ADVANCED 6add9.\n",     "6add9",     "C E G A D"},
      {" ADVANCED 6sus4.\n",     "6sus4",     "C F G A"},
      {" ADVANCED add9.\n",      "add9",      "C E G D"},
      {" ADVANCED Maj11.\n",     "maj11",     "C E G B D F"},
      {" ADVANCED Maj13.\n",     "maj13",     "C E G B D A"},
      {" ADVANCED Maj7add13.\n", "maj7add13", "C E G B A"},
      {" ADVANCED Maj9sus4.\n",  "maj9sus4",  "C F G B D"},
      {" mineur.\n",             "m",         "C Eb G"},
      {" mineur 7th.\n",         "m7",        "C Eb G Bb"},
      {" mineur 9th.\n",         "m9",        "C Eb G Bb D"},
      {" ADVANCED 7sus4.\n",     "7sus4",     "C F G Bb"},
      {" ADVANCED 9sus4.\n",     "9sus4",     "C F G Bb D"},
      {" ADVANCED m11.\n",       "m11",       "C Eb G Bb D F"},
      {" ADVANCED m13.\n",       "m13",       "C Eb G Bb D F A"},
      {" ADVANCED m6.\n",        "m6",        "C Eb G A"},
      {" ADVANCED m6add9.\n",    "m6add9",    "C Eb G A D"},
      {" ADVANCED m7add11.\n",   "m7add11",   "C Eb G Bb F"},
      {" ADVANCED m7add13.\n",   "m7add13",   "C Eb G Bb A"},
      {" ADVANCED madd9.\n",     "madd9",     "C Eb G D"},
      {" ADVANCED augsus4.\n",   "sus4#5",    "C F G#"},
      {" ADVANCED m7b9.\n",      "m7b9",      "C Eb G Bb Db"},
      {" ADVANCED Maj7#11.\n",   "maj7#11",   "C E G B F#"},
      {" ADVANCED Maj7b5.\n",    "maj7b5",    "C E Gb B"},
      {" ADVANCED Maj9#11.\n",   "maj9#11",   "C E G B D F#"},
      {" ADVANCED MajB5.\n",     "(b5)",      "C E Gb"},
      {" ADVANCED 11.\n",        "11",        "C E G Bb D F"},
      {" ADVANCED 13.\n",        "13",        "C E G Bb D A"},
      {" ADVANCED 7.\n",         "7",         "C E G Bb"},
      {" ADVANCED 7add11.\n",    "7add11",    "C E G Bb F"},
      {" ADVANCED 7add13.\n",    "7add13",    "C E G Bb A"},
      {" ADVANCED 9.\n",         "9",         "C E G Bb D"},
      {" ADVANCED 9b13.\n",      "9b13",      "C E G Bb D Ab"},
      {" diminu\x82.\n",         "dim",       "C Eb Gb"},
      {" ADVANCED m7b5.\n",      "m7b5",      "C Eb Gb Bb"},
      // clang-format on
  };
  // A set, so that a text offered on several degrees counts once: the groups hold
  // 15+17+8+15+18+14+3 = 90 lines, but repeats such as " fifth.\n" collapse.
  std::set<std::string> texts;
  for (int group = 1; group <= kGroups; ++group)
    for (std::string_view text : TextesDuGroupe(group))
      texts.insert(std::string(text));
  // Together with the next check and the membership test below, this makes the set of texts
  // exactly the table's 42.
  EXPECT_EQ(texts.size(), 42u);
  EXPECT_EQ(std::size(expected), 42u);
  for (const auto& e : expected) {
    EXPECT_TRUE(texts.count(e.text)) << e.text;
    // FormuleDe falls back to the first formula for an unknown text, so the text is compared too;
    // otherwise " majeur.\n" could pass by accident.
    const Formula& formula = FormuleDe(e.text);
    EXPECT_EQ(formula.text, e.text);
    EXPECT_EQ(formula.symbol, e.symbol) << e.text;
    Spelled notes[7];
    const int count = NotesDeLaFormule(formula, Spelled{0, 0}, notes);
    // The order is checked as well: "1 3 5 b7" must read "C E G Bb".
    EXPECT_EQ(Names(notes, count), e.notes_on_c) << e.text;
  }
}
