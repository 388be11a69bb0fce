// libFuzzer target: any bytes as standard input to the whole dialogue. Every
// run must end, and its transcript must be passes of the fixed questions, each
// followed by a complete report whenever both questions were answered. The
// number read must agree with strtol on the input's first number.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/console.h"
#include "dialogue.h"
#include "testing.h"

namespace {

// Chord lines in each degree group of a report.
constexpr int kGroupSizes[] = {15, 17, 8, 15, 18, 14, 3};

constexpr std::string_view kPhrases[] = {
    "  majeur contient :\n\n",   "  mineur aeolian contient :\n\n",
    "  dorian contient :\n\n",   "  locrian contient :\n\n",
    "  lydian contient :\n\n",   "  mixolydian contient :\n\n",
    "  phrygian contient :\n\n",
};

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "malformed transcript: %s\n", what);
    std::abort();
  }
}

bool Take(std::string_view& text, std::string_view piece) {
  if (!text.starts_with(piece)) return false;
  text.remove_prefix(piece.size());
  return true;
}

// A note-name field, or nothing.
void TakeName(std::string_view& text) {
  if (text.size() >= 3 && text[0] >= 'A' && text[0] <= 'G' &&
      (text[1] == '#' || text[1] == ' ') && text[2] == ' ')
    text.remove_prefix(3);
}

void TakeReport(std::string_view& text) {
  if (Take(text, "\n\nLa gamme de ")) {
    TakeName(text);
    bool phrase = false;
    for (std::string_view p : kPhrases) phrase = phrase || Take(text, p);
    Check(phrase, "heading");
  }
  for (int lines : kGroupSizes) {
    std::string_view name;
    for (int i = 0; i < lines; ++i) {
      Check(Take(text, "Un accord de "), "chord line");
      std::string_view after = text;
      TakeName(after);
      const std::string_view this_name =
          text.substr(0, text.size() - after.size());
      Check(i == 0 || this_name == name, "one root a group");
      name = this_name;
      text = after;
      const std::size_t eol = text.find('\n');
      Check(eol != text.npos && text[0] == ' ' && text[eol - 1] == '.',
            "chord suffix");
      text.remove_prefix(eol + 1);
    }
    Check(Take(text, "\n"), "empty line after a group");
  }
  Check(Take(text, "\n"), "empty line after the report");
}

void CheckTranscript(std::string_view text) {
  for (;;) {
    Check(Take(text, AskKey()), "key question");
    if (text == "\n") return;
    Check(Take(text, AskMode()), "mode question");
    if (text == "\n") return;
    TakeReport(text);
  }
}

void CheckFirstNumber(const std::string& input) {
  // strtol reads up to the first NUL byte; so does this check. A byte-order
  // mark at the start is no answer, and strtol does not know it.
  const std::string_view text(input.c_str(), std::strlen(input.c_str()));
  const char* start = input.c_str();
  if (text.starts_with("\xef\xbb\xbf")) start += 3;
  std::int32_t value = 0;
  console::Read result = console::Read::kEndOfInput;
  int next = 0;
  Capture(
      [&] {
        result = console::ReadNumber(value);
        next = console::PeekByte();
      },
      text);

  char* stop = nullptr;
  const long expected = std::strtol(start, &stop, 10);
  if (stop == start) {
    Check(result != console::Read::kNumber, "a number where strtol has none");
    return;
  }
  const long clamped = expected > INT32_MAX   ? INT32_MAX
                       : expected < INT32_MIN ? INT32_MIN
                                              : expected;
  Check(result == console::Read::kNumber, "no number where strtol has one");
  Check(value == clamped, "a value other than strtol's");
  Check(next == (*stop ? static_cast<unsigned char>(*stop) : EOF),
        "stopped elsewhere than strtol");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  CheckFirstNumber(input);

  TONALITE = 0;
  MODE = 0;
  CheckTranscript(Capture(Dialoguer, input));
  return 0;
}
