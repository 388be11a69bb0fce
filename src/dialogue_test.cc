// The program end to end, on piped standard input.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <string>

#include "harmony/modes.h"
#include "testing.h"

namespace {

// Each fixture holds exactly what the program writes for one question, so kPass is one pass of
// both questions before any report.
const std::string kAskKey = Fixture("ask_key.txt");
const std::string kAskMode = Fixture("ask_mode.txt");
const std::string kPass = kAskKey + kAskMode;
const std::string kReport10And2 = Fixture("report_10_2.txt");
// What the program writes once input has ended at the key question.
const std::string kEnd = kAskKey + "\n";

// Each 0x82 byte becomes the two-byte UTF-8 form of the accented letter; the search restarts from
// the start, and it ends because the replacement holds no 0x82.
std::string Utf8(std::string text) {
  for (auto at = text.find('\x82'); at != text.npos; at = text.find('\x82'))
    text.replace(at, 1, "\xc3\xa9");
  return text;
}

}  // namespace

TEST(Program, WritesWholeTranscriptsAndStopsAtTheEndOfInput) {
  // Built in-process: a leading word leaves TONALITE and MODE at 0, so the "a word first" case
  // reports key 0, mode 0 before the later numbers are read.
  const std::string report0And0 = Capture([] { Magammecontient(0, 0); });
  const struct {
    const char* name;
    const char* input;
    std::string transcript;
  } cases[] = {
      {"worked example", "10\n2\n", kPass + kReport10And2 + kEnd},
      {"answers after blanks and empty lines", "\n\n  10\n\n\t2  \n",
       kPass + kReport10And2 + kEnd},
      {"two numbers on one line", "10 2\n", kPass + kReport10And2 + kEnd},
      {"digits then letters keep the mode",
       "10\n2\n10abc 3\n",
       kPass + kReport10And2 + kPass + kReport10And2 + kEnd},
      {"a word first", "word 7\n10\n2\n",
       kPass + report0And0 + kPass + kReport10And2 + kEnd},
      {"a word later keeps both", "10\n2\nword\n10\n2",
       kPass + kReport10And2 + kPass + kReport10And2 + kPass + kReport10And2 +
           kEnd},
      {"end of input at the mode question", "10\n", kPass + "\n"},
      {"end of input after a sign", "10\n-", kPass + "\n"},
      {"no input at all", "", kEnd},
  };
  // In "10abc 3", the key read takes 10 and stops at 'a'; the mode read then finds no number and
  // keeps 2, and the skipped rest of the line loses the 3.
  for (const auto& c : cases) {
    const Outcome run = RunProgram(c.input);
    EXPECT_EQ(run.out, c.transcript) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
    EXPECT_EQ(run.status, 0) << c.name;
  }
}

// A UTF-8 LC_ALL, LANG or LC_CTYPE widens each accent to two bytes, while LC_ALL=C outranks LANG
// and keeps the single byte.
TEST(Program, WritesTheAccentAsTheLocaleWants) {
  const std::string transcript = kPass + kReport10And2 + kEnd;
  const struct {
    std::vector<std::string> env;
    std::string transcript;
  } cases[] = {
      {{"LC_ALL=C"}, transcript},
      {{}, transcript},
      {{"LC_ALL=C.UTF-8"}, Utf8(transcript)},
      {{"LANG=C.UTF-8"}, Utf8(transcript)},
      {{"LC_CTYPE=C.UTF-8"}, Utf8(transcript)},
      {{"LANG=C.UTF-8", "LC_ALL=C"}, transcript},
  };
  for (const auto& c : cases) {
    const Outcome run = RunProgram("10\n2\n", c.env);
    EXPECT_EQ(run.out, c.transcript) << ::testing::PrintToString(c.env);
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Program, BannerKeepsItsColumns) {
  // Lines 3 to 8 of the welcome text; letters in columns 11-21, 25-35, 39-49
  // and 53-74, blanks elsewhere, and nothing after column 74.
  std::size_t at = 0;
  // Skips the welcome line and the blank line after it to reach the first banner row.
  for (int skip = 0; skip < 2; ++skip) at = kAskKey.find('\n', at) + 1;
  for (int row = 0; row < 6; ++row) {
    const std::size_t eol = kAskKey.find('\n', at);
    const std::string line = kAskKey.substr(at, eol - at);
    at = eol + 1;
    // A length of 74 ending in '#' proves the last letter column is filled and nothing follows it.
    ASSERT_EQ(line.size(), 74u) << row;
    EXPECT_EQ(line.back(), '#') << row;
    // Columns are counted from 1, so each is shifted down by one to index the string.
    for (std::size_t column : {1, 10, 22, 24, 36, 38, 50, 52})
      EXPECT_EQ(line[column - 1], ' ') << row << ":" << column;
    EXPECT_EQ(line.find_first_not_of("# "), std::string::npos) << row;
  }
}

TEST(Program, AFailedWriteIsReportedAndEndsTheRun) {
  // Every write to /dev/full fails with ENOSPC; LC_ALL=C keeps the strerror text in English for
  // the exact match.
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const Outcome run = RunProgram("10\n2\n", {"LC_ALL=C"}, full);
  close(full);
  EXPECT_EQ(run.err, "gammalune: erreur d'ecriture: No space left on device\n");
  EXPECT_EQ(run.status, 1);
}

TEST(Program, AReaderThatLeavesEndsItWithSigpipe) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  // With the read end closed before the run, the first write raises SIGPIPE; the expected status
  // follows the shell's 128-plus-signal convention.
  close(pipe_fds[0]);
  const Outcome run = RunProgram("10\n2\n", {"LC_ALL=C"}, pipe_fds[1]);
  close(pipe_fds[1]);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 128 + SIGPIPE);
}

// A program that drives gammalune through two pipes, answering each question
// only once it has arrived, must see every question before gammalune blocks.
TEST(Program, EachQuestionArrivesBeforeTheProgramWaitsOnAPipe) {
  int to_program[2], from_program[2];
  ASSERT_EQ(pipe(to_program), 0);
  ASSERT_EQ(pipe(from_program), 0);
  // The child closes the parent's pipe ends; otherwise its own write end would keep its standard
  // input from ever ending.
  const pid_t pid = StartProgram(to_program[0], from_program[1], 2,
                                 {"LC_ALL=C"}, [&] {
                                   close(to_program[1]);
                                   close(from_program[0]);
                                 });
  // The parent drops the child's ends so that reading from_program sees end of file once the child
  // exits.
  close(to_program[0]);
  close(from_program[1]);

  std::string received;
  // Reads until `text` ends what has arrived, or 5 seconds pass.
  auto await = [&](const std::string& text) {
    // Only empty 100 ms polls count toward the limit, so the wait gives up after 50 of them; a
    // read of 0 or an error also stops it.
    for (int waited = 0; !received.ends_with(text) && waited < 5000;) {
      pollfd ready{from_program[0], POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) {
        waited += 100;
        continue;
      }
      char chunk[4096];
      const ssize_t n = read(from_program[0], chunk, sizeof chunk);
      if (n <= 0) break;
      received.append(chunk, n);
    }
    return received.ends_with(text);
  };
  EXPECT_TRUE(await(kAskKey));
  ASSERT_EQ(write(to_program[1], "10\n", 3), 3);
  EXPECT_TRUE(await(kAskMode));
  ASSERT_EQ(write(to_program[1], "2\n", 2), 2);
  // After the report, the next key question must arrive before the program blocks on its next
  // read.
  EXPECT_TRUE(await(kPass + kReport10And2 + kAskKey));
  // Closing standard input ends input at the key question, so the program writes the final newline
  // and exits with status 0.
  close(to_program[1]);
  EXPECT_TRUE(await(kPass + kReport10And2 + kEnd));
  close(from_program[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(ShellStatus(status), 0);
}
