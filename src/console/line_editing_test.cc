#include "console/line_editing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The keys of a Linux terminal as stty shows them by default.
constexpr console::LineKeys kLinux = {.erase = 0x7f,
                                      .kill = 0x15,
                                      .word_erase = 0x17,
                                      .end_of_input = 0x04,
                                      .end_of_input_too = 0x00};

struct Edited {
  std::string bytes;
  bool ends;
};

Edited Edit(const std::string& before, const std::string& typed) {
  console::Bytes bytes;
  console::Reserve(bytes, before.size() + typed.size());
  std::memcpy(bytes.data, before.data(), before.size());
  std::memcpy(bytes.data + before.size(), typed.data(), typed.size());
  bytes.size = before.size() + typed.size();
  const bool ends = console::EditAsTyped(bytes, before.size(), kLinux);
  Edited edited{std::string(bytes.data, bytes.size), ends};
  std::free(bytes.data);
  return edited;
}

}  // namespace

TEST(EditAsTyped, DoesWhatTheTerminalsLineEditingDoes) {
  const struct {
    std::string before, typed;  // already taken; typed at the pause
    std::string after;
    bool ends;
  } cases[] = {
      {"",
       "5\x7f"
       "7\n",
       "7\n", false},
      {"",
       "10\n2\x7f\x7f"
       "3\n",
       "10\n3\n", false},  // no erase past the start of a line
      {"1\n",
       "\x7f"
       "2\n",
       "2\n", false},  // nor into what came before the pause
      {"", "r\xc3\xa9\x7f\n", "r\n", false},  // a whole UTF-8 character
      {"",
       "12 34\x15"
       "5\n",
       "5\n", false},
      {"",
       "la  mineur  \x17"
       "dorien\n",
       "la  dorien\n", false},
      {"", "\x04", "", true},
      {"",
       "5\n\x04"
       "7\n",
       "5\n", true},  // input ends at the start of a line
      {"", std::string(1, '\0') + "7\n", "",
       true},  // how Linux gives a Ctrl-D typed before the pause
      {"",
       "5\x04"
       "2\n",
       "52\n", false},  // within a line, the line goes without its end
      {"", "x", "x", false},
      {"", "\x1b[A", "\x1b[A", false},
  };
  for (const auto& c : cases) {
    const Edited edited = Edit(c.before, c.typed);
    EXPECT_EQ(edited.bytes, c.before + c.after) << c.typed;
    EXPECT_EQ(edited.ends, c.ends) << c.typed;
  }
}
