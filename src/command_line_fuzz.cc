// libFuzzer target: any bytes as a command line, split into arguments at
// each NUL byte. Every command line must parse to a request whose values are
// in range, a report must be a whole report, and an argument quoted in an
// error line must hold no control byte and stay short.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "exit_status.h"
#include "harmony/scales.h"
#include "testing.h"
#include "views/views.h"

namespace {

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "wrong answer to a command line: %s\n", what);
    std::abort();
  }
}

void CheckQuoted(std::string_view argument) {
  char out[kQuotedSize];
  const std::string_view quoted = Quote(argument, out);
  Check(quoted.size() < kQuotedSize, "quoted argument too long");
  // A byte 0x80 to 0x9f may stand only inside a UTF-8 character other than
  // the C1 controls U+0080 to U+009F.
  for (std::size_t i = 0; i < quoted.size();) {
    const unsigned char c = quoted[i];
    Check(c >= 0x20 && c != 0x7f, "a control byte quoted as it is");
    const std::size_t length = c >= 0xf0 && c <= 0xf4   ? 4
                               : c >= 0xe0 && c <= 0xef ? 3
                               : c >= 0xc2 && c <= 0xdf ? 2
                                                        : 1;
    bool whole = length > 1 && i + length <= quoted.size();
    for (std::size_t k = 1; whole && k < length; ++k)
      whole = (quoted[i + k] & 0xc0) == 0x80;
    if (whole) {
      const unsigned char next = quoted[i + 1];
      Check(c != 0xc2 || next >= 0xa0, "a C1 control in UTF-8 quoted as it is");
      i += length;
    } else {
      Check(c < 0x80 || c > 0x9f, "a C1 control quoted as it is");
      ++i;
    }
  }
  bool plain = argument.size() <= kShown;
  for (unsigned char c : argument) plain = plain && c >= 0x20 && c < 0x7f;
  Check(!plain || quoted == "« " + std::string(argument) + " »",
        "a plain argument changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::vector<std::string> arguments = {"gammalune"};
  std::string argument;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.push_back(argument);
      argument.clear();
    } else {
      argument += static_cast<char>(data[i]);
    }
  }
  arguments.push_back(argument);
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  argv.push_back(nullptr);

  const Request request =
      ParseArguments(static_cast<int>(arguments.size()), argv.data());
  switch (request.action) {
    case Action::kReport: {
      Check(request.tonalite >= 1 && request.tonalite <= 12, "key range");
      Check(request.mode >= 1 && request.mode <= kScaleCount, "scale range");
      // --midi and --partition would write a file.
      if (request.views == kMidiView || request.views == kScoreView) break;
      const std::string out = Capture([&] { Answer(request); });
      if (request.views & kJsonView) {
        bool ascii = true;
        for (char c : out) ascii = ascii && (c & 0x80) == 0;
        Check(ascii && out.starts_with("{\"key\": ") && out.ends_with("]}\n"),
              "JSON cut short or not ASCII");
      } else if (request.views) {
        // The shortest view, --gamme of a pentatonic, has three lines.
        Check(out.ends_with("\n") && out.size() > 50, "a view cut short");
      } else {
        Check(out.starts_with("La gamme de ") && out.ends_with(".\n\n\n"),
              "a report cut short");
      }
      break;
    }
    case Action::kFind: {
      int status = -1;
      const std::string out = Capture([&] { status = Answer(request); });
      Check((status == 0 || status == kNoScaleFound) && out.ends_with("\n"),
            "scales found, or a line saying none");
      break;
    }
    case Action::kTranspose: {
      Check(request.transposition >= -11 && request.transposition <= 11,
            "an interval of at most eleven semitones");
      const std::string out = Capture([&] { Answer(request); });
      // One line, a symbol for each chord.
      std::size_t blanks = 0;
      for (std::size_t i = 0; i < request.chord_count; ++i)
        for (char c : request.chords[i].symbol) blanks += c == ' ';
      Check(out.ends_with("\n") && out.find('\n') == out.size() - 1 &&
                static_cast<std::size_t>(
                    std::count(out.begin(), out.end(), ' ')) ==
                    request.chord_count - 1 + blanks,
            "one line, a symbol a chord");
      break;
    }
    case Action::kMisuse:
      Check(request.misuse != Misuse::kNone, "a misuse with no reason");
      if (request.argument) CheckQuoted(request.argument);
      break;
    default:
      break;
  }
  for (const std::string& a : arguments) CheckQuoted(a);
  return 0;
}
