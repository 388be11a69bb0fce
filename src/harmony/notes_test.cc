/*
 * Checks that Rapportafonda writes the three-character note field for 1 to 36 and nothing else,
 * and that successive calls join without separators.
 */
#include "harmony/notes.h"

#include <gtest/gtest.h>

#include <climits>

#include "testing.h"

// The cases run past both ends of the named range, out to INT_MAX and INT_MIN.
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
              // 37 names nothing, so it adds no text between C# and B.
              Rapportafonda(37);
              Rapportafonda(SI);
            }),
            "C  C# B  ");
}
