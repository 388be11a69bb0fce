// The score: whole documents against hand-written fixtures, and the escaping
// of what XML reserves.
#include "views/score.h"

#include <gtest/gtest.h>

#include <string>

#include "testing.h"

TEST(Score, WholeDocumentsAreTheFixtures) {
  const struct {
    std::vector<std::string> args;
    const char* fixture;
  } cases[] = {
      // Seven notes: the scale, then its seventh chords with their symbols
      // and numerals.
      {{"--partition", "-", "re", "dorien"}, "score_re_dorien.musicxml"},
      // Six notes: E flat then E natural in one measure, a rest after C.
      {{"--partition", "-", "do", "blues", "majeur"},
       "score_do_blues_majeur.musicxml"},
  };
  for (const auto& c : cases) {
    const Outcome run = RunCommand(c.args);
    EXPECT_EQ(run.out, Fixture(c.fixture)) << c.fixture;
    EXPECT_EQ(run.err, "") << c.fixture;
    EXPECT_EQ(run.status, 0) << c.fixture;
  }
}

TEST(Score, EscapesWhatXmlReserves) {
  char out[64];
  std::size_t used = 0;
  ASSERT_TRUE(AppendEscaped("a<b & \"c\" > 'd'", out, used));
  EXPECT_EQ(std::string(out, used),
            "a&lt;b &amp; &quot;c&quot; &gt; &apos;d&apos;");
  // What does not fit is refused, not cut.
  char small[4];
  used = 0;
  EXPECT_FALSE(AppendEscaped("&", small, used));
  EXPECT_EQ(used, 0u);
  EXPECT_TRUE(AppendEscaped("abcd", small, used));
  EXPECT_EQ(used, 4u);
}
