/*
 * Tests the console's reading and writing on memory. Each case runs its calls inside Capture with
 * its own input, then checks what ReadNumber returned, what it stored, and which byte PeekByte
 * finds next. SkipLine is checked between reads, and Write's rendering of the byte 0x82 is checked
 * under both locales and at the edges of the output buffer.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "testing.h"

using console::Read;

TEST(ReadNumber, FollowsTheDecimalConversion) {
  // The preset value: a kNoNumber or kEndOfInput case that still finds it proves that ReadNumber
  // stored nothing.
  constexpr std::int32_t kUntouched = 12345;
  const struct {
    const char* input;
    Read result;
    std::int32_t value;
    int next;  // the byte left first in line
  } cases[] = {
      {"42\n", Read::kNumber, 42, '\n'},
      {" \t\n\v\f\r\n\n  7 ", Read::kNumber, 7, ' '},
      {"+7", Read::kNumber, 7, EOF},
      {"007x", Read::kNumber, 7, 'x'},
      {"-3\n", Read::kNumber, -3, '\n'},
      {"-0", Read::kNumber, 0, EOF},
      {"12abc\n", Read::kNumber, 12, 'a'},
      {"5 2\n", Read::kNumber, 5, ' '},
      {"2147483647", Read::kNumber, INT_MAX, EOF},
      {"2147483648", Read::kNumber, INT_MAX, EOF},
      {"99999999999", Read::kNumber, INT_MAX, EOF},
      {"000000000000000000000000000000000000000000008", Read::kNumber, 8, EOF},
      {"-2147483648", Read::kNumber, INT_MIN, EOF},
      {"-2147483649", Read::kNumber, INT_MIN, EOF},
      {"-99999999999999999999999999999999", Read::kNumber, INT_MIN, EOF},
      {"abc", Read::kNoNumber, kUntouched, 'a'},
      {"  #7", Read::kNoNumber, kUntouched, '#'},
      {"+x", Read::kNoNumber, kUntouched, 'x'},
      {"- 5", Read::kNoNumber, kUntouched, ' '},
      {"+-5", Read::kNoNumber, kUntouched, '-'},
      {"\xe9", Read::kNoNumber, kUntouched, 0xe9},
      {"", Read::kEndOfInput, kUntouched, EOF},
      {" \n\n\t", Read::kEndOfInput, kUntouched, EOF},
      {"-", Read::kEndOfInput, kUntouched, EOF},
      {"\n+", Read::kEndOfInput, kUntouched, EOF},
  };
  // Each case starts from kUntouched and a `next` of 0, a value no case expects, so a stale value
  // from the previous case cannot pass.
  for (const auto& c : cases) {
    std::int32_t value = kUntouched;
    Read result = Read::kEndOfInput;
    int next = 0;
    Capture(
        [&] {
          result = console::ReadNumber(value);
          next = console::PeekByte();
        },
        c.input);
    EXPECT_EQ(result, c.result) << '"' << c.input << '"';
    EXPECT_EQ(value, c.value) << '"' << c.input << '"';
    EXPECT_EQ(next, c.next) << '"' << c.input << '"';
  }
}

// On "abc 1 def\n\n7 8", the first SkipLine drops "abc 1 def\n"; ReadNumber skips the empty line
// as white space, reads 7 and leaves " 8"; the second SkipLine finds no line end and drops the
// rest, so PeekByte sees EOF.
TEST(SkipLine, DropsTheRestOfTheLineOnly) {
  std::int32_t value = 0;
  Capture(
      [&] {
        console::SkipLine();
        EXPECT_EQ(console::ReadNumber(value), Read::kNumber);
        console::SkipLine();
        EXPECT_EQ(console::PeekByte(), EOF);
      },
      "abc 1 def\n\n7 8");
  EXPECT_EQ(value, 7);
}

TEST(Write, RendersTheByte0x82ForTheLocale) {
  const std::string text = "\x82 diminu\x82.\n\x82";
  EXPECT_EQ(Capture([&] { console::Write(text); }), text);
  EXPECT_EQ(Capture([&] { console::Write(text); }, {}, true),
            "\xc3\xa9 diminu\xc3\xa9.\n\xc3\xa9");
}

// Output leaves its buffer in 64 KiB pieces: an accent at the edge of one
// piece is rendered like any other.
TEST(Write, RendersTheByte0x82AtTheEdgeOfTheBuffer) {
  constexpr std::size_t kBuffer = 1 << 16;
  // At kBuffer - 1 the accent is the last byte of the first piece, at kBuffer the first byte of
  // the second piece, and at 2 * kBuffer - 1 the last byte of the second piece.
  for (std::size_t at : {kBuffer - 1, kBuffer, kBuffer + 1, 2 * kBuffer - 1}) {
    const std::string before(at, 'x');
    const std::string after(7, 'y');
    const std::string rendered = Capture(
        [&] {
          console::Write(before);
          console::Write("\x82");
          console::Write(after);
        },
        {}, true);
    // EXPECT_TRUE keeps a failure from printing strings of up to 128 KiB.
    EXPECT_TRUE(rendered == before + "\xc3\xa9" + after) << "at " << at;
  }
}
