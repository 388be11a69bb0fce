// The program end to end, on piped standard input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "harmony/modes.h"
#include "testing.h"

namespace {

// One pass of questions, and what the program writes once input has ended at
// the key question.
std::string Pass() { return AskKey() + AskMode(); }
std::string End() { return AskKey() + "\n"; }

}  // namespace

TEST(Program, WritesWholeTranscriptsAndStopsAtTheEndOfInput) {
  const std::string report0And0 = Report(0, 0);
  const Script all = AllMenuPairs();
  const struct {
    const char* name;
    std::string input;
    std::string transcript;
  } cases[] = {
      {"worked example", "10\n2\n", Pass() + Report10And2() + End()},
      {"answers after blanks and empty lines", "\n\n  10\n\n\t2  \n",
       Pass() + Report10And2() + End()},
      {"two numbers on one line", "10 2\n", Pass() + Report10And2() + End()},
      {"digits then letters keep the mode", "10\n2\n10abc 3\n",
       Pass() + Report10And2() + Pass() + Report10And2() + End()},
      {"a word first", "word 7\n10\n2\n",
       Pass() + report0And0 + Pass() + Report10And2() + End()},
      {"a word later keeps both", "10\n2\nword\n10\n2",
       Pass() + Report10And2() + Pass() + Report10And2() + Pass() +
           Report10And2() + End()},
      {"end of input at the mode question", "10\n", Pass() + "\n"},
      {"end of input after a sign", "10\n-", Pass() + "\n"},
      {"no input at all", "", End()},
      {"CR line ends", "10\r2\r3\r5\r",
       Pass() + Report10And2() + Pass() + Report(3, 5) + End()},
      {"CR LF line ends", "10\r\n2\r\n3\r\n5\r\n",
       Pass() + Report10And2() + Pass() + Report(3, 5) + End()},
      {"a byte-order mark first",
       "\xef\xbb\xbf"
       "10\n2\n",
       Pass() + Report10And2() + End()},
      {"a byte-order mark later is no answer",
       "10\n2\n\xef\xbb\xbf"
       "3\n",
       Pass() + Report10And2() + Pass() + Report10And2() + End()},
      {"all 84 menu pairs, more than the output buffer holds", all.answers,
       all.transcript},
      // A report of the menus is kept once made; the same names outside the
      // menus (13 and 25 are named as 1) are not it.
      {"menu keys and keys outside the menus, alternating",
       "1 3\n13 3\n1 3\n25 3\n1 3\n13 3\n0 3\n1 8\n1 3\n",
       Pass() + Report(1, 3) + Pass() + Report(13, 3) + Pass() + Report(1, 3) +
           Pass() + Report(25, 3) + Pass() + Report(1, 3) + Pass() +
           Report(13, 3) + Pass() + Report(0, 3) + Pass() + Report(1, 8) +
           Pass() + Report(1, 3) + End()},
  };
  for (const auto& c : cases) {
    const Outcome run = RunProgram(c.input);
    EXPECT_TRUE(run.out == c.transcript) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
    EXPECT_EQ(run.status, 0) << c.name;
  }
}

// Asked twice: the second report is the one kept, rendered for the locale.
TEST(Program, WritesTheAccentAsTheLocaleWants) {
  const std::string transcript =
      Pass() + Report10And2() + Pass() + Report10And2() + End();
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
      // Named but not installed: the name decides.
      {{"LANG=fr_FR.UTF-8"}, Utf8(transcript)},
      {{"LC_ALL=zz_ZZ.utf8"}, Utf8(transcript)},
      {{"LC_CTYPE=zz_ZZ.Utf-8"}, Utf8(transcript)},
      {{"LC_ALL=", "LANG=zz_ZZ.UTF-8"}, Utf8(transcript)},
      {{"LC_ALL=zz_ZZ.ISO-8859-1", "LANG=C.UTF-8"}, transcript},
      {{"LANG=zz_ZZ"}, transcript},
  };
  for (const auto& c : cases) {
    const Outcome run = RunProgram("10\n2\n10\n2\n", {.env = c.env});
    EXPECT_EQ(run.out, c.transcript) << ::testing::PrintToString(c.env);
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Program, BannerKeepsItsColumns) {
  // Lines 3 to 8 of the welcome text; letters in columns 11-21, 25-35, 39-49
  // and 53-74, blanks elsewhere, and nothing after column 74.
  std::size_t at = 0;
  for (int skip = 0; skip < 2; ++skip) at = AskKey().find('\n', at) + 1;
  for (int row = 0; row < 6; ++row) {
    const std::size_t eol = AskKey().find('\n', at);
    const std::string line = AskKey().substr(at, eol - at);
    at = eol + 1;
    ASSERT_EQ(line.size(), 74u) << row;
    EXPECT_EQ(line.back(), '#') << row;
    for (std::size_t column : {1, 10, 22, 24, 36, 38, 50, 52})
      EXPECT_EQ(line[column - 1], ' ') << row << ":" << column;
    EXPECT_EQ(line.find_first_not_of("# "), std::string::npos) << row;
  }
}

TEST(Program, AFailedWriteIsReportedAndEndsTheRun) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const Outcome run = RunProgram("10\n2\n", {.output = full});
  close(full);
  EXPECT_EQ(run.err, "gammalune: erreur d'écriture: No space left on device\n");
  EXPECT_EQ(run.status, 1);
}

// The system's reason follows the user's language; the program's own words
// stay as they are. The French locale is installed by .ci/run.
TEST(Program, TheReasonForAFailureIsInTheUsersLanguage) {
  ASSERT_TRUE(std::system("locale -a | grep -qx fr_FR.utf8") == 0)
      << "needs the fr_FR.UTF-8 locale and Debian's libc-l10n";
  const struct {
    std::vector<std::string> env;
    std::string err;
  } cases[] = {
      {{"LC_ALL=fr_FR.UTF-8"},
       "gammalune: erreur d'écriture: Aucun espace disponible sur le "
       "p\xc3\xa9riph\xc3\xa9rique\n"},
      {{"LANG=C.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"},
       "gammalune: erreur d'écriture: Aucun espace disponible sur le "
       "p\xc3\xa9riph\xc3\xa9rique\n"},
      {{"LANG=fr_FR.UTF-8", "LC_MESSAGES=C"},
       "gammalune: erreur d'écriture: No space left on device\n"},
  };
  for (const auto& c : cases) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const Outcome run = RunProgram("10\n2\n", {.env = c.env, .output = full});
    close(full);
    EXPECT_EQ(run.err, c.err) << ::testing::PrintToString(c.env);
    EXPECT_EQ(run.status, 1);
  }
}

TEST(Program, AReaderThatLeavesEndsItWithSigpipe) {
  Pipe gone;
  gone.CloseRead();
  const Outcome run = RunProgram("10\n2\n", {.output = gone.write});
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 128 + SIGPIPE);
}

// A program that drives gammalune through two pipes, answering each question
// only once it has arrived, must see every question before gammalune blocks.
TEST(Program, EachQuestionArrivesBeforeTheProgramWaitsOnAPipe) {
  signal(SIGPIPE,
         SIG_IGN);  // a program gone early fails the test, not kills it
  Pipe to_program, from_program;
  Child program(
      StartProgram(to_program.read, from_program.write, 2, {"LC_ALL=C"}));
  to_program.CloseRead();
  from_program.CloseWrite();

  Arrivals out(from_program.read);
  EXPECT_TRUE(out.Await(AskKey()));
  ASSERT_EQ(write(to_program.write, "10\n", 3), 3);
  EXPECT_TRUE(out.Await(AskMode()));
  // An answer line left unfinished: the whole report is out before the
  // program waits for the rest of that line.
  ASSERT_EQ(write(to_program.write, "2 ", 2), 2);
  EXPECT_TRUE(out.Await(Pass() + Report10And2()));
  ASSERT_EQ(write(to_program.write, "\n", 1), 1);
  EXPECT_TRUE(out.Await(Pass() + Report10And2() + AskKey()));
  to_program.CloseWrite();
  EXPECT_TRUE(out.Await(Pass() + Report10And2() + End()));
  EXPECT_EQ(program.Wait(), 0);
}

TEST(Program, AFailedReadIsReportedAndEndsTheRun) {
  const int directory = open("/", O_RDONLY);
  ASSERT_GE(directory, 0);
  const struct {
    const char* name;
    int in;       // -1: none
    bool closed;  // standard input closed
    const char* err;
  } cases[] = {
      {"a directory", directory, false,
       "gammalune: erreur de lecture: Is a directory\n"},
      {"closed", -1, true,
       "gammalune: erreur de lecture: Bad file descriptor\n"},
  };
  for (const auto& c : cases) {
    const Outcome run =
        RunProgram("", {.input = c.in, .input_closed = c.closed});
    EXPECT_EQ(run.out, AskKey()) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(run.status, 1) << c.name;
  }
  close(directory);
}

// Another program may leave a pipe non-blocking: the program waits for input
// to come, and for room in its output, instead of giving up.
TEST(Program, NonBlockingPipesAreWaitedOn) {
  signal(SIGPIPE,
         SIG_IGN);  // a program gone early fails the test, not kills it
  {
    SCOPED_TRACE("input");
    Pipe in, out;
    fcntl(in.read, F_SETFL, O_NONBLOCK);
    Child program(StartProgram(in.read, out.write, 2, {"LC_ALL=C"}));
    in.CloseRead();
    out.CloseWrite();
    // Each answer only once its question has come, as a person types.
    Arrivals arrived(out.read);
    EXPECT_TRUE(arrived.Await(AskKey()));
    ASSERT_EQ(write(in.write, "10\n", 3), 3);
    EXPECT_TRUE(arrived.Await(AskMode()));
    ASSERT_EQ(write(in.write, "2\n", 2), 2);
    EXPECT_TRUE(arrived.Await(Pass() + Report10And2() + AskKey()));
    in.CloseWrite();
    EXPECT_TRUE(arrived.Await(Pass() + Report10And2() + End()));
    EXPECT_EQ(program.Wait(), 0);
  }
  {
    SCOPED_TRACE("output");
    const Script all = AllMenuPairs();
    const int answers = FileOf(all.answers);
    Pipe out, err;
    fcntl(out.write, F_SETFL, O_NONBLOCK);
    Child program(StartProgram(answers, out.write, err.write, {"LC_ALL=C"}));
    close(answers);
    out.CloseWrite();
    err.CloseWrite();
    usleep(300000);  // the pipe fills up
    EXPECT_TRUE(Collect(out.read) == all.transcript);
    EXPECT_EQ(Collect(err.read), "");
    EXPECT_EQ(program.Wait(), 0);
  }
}

// Ctrl-Z and fg while output waits for a slow reader (`gammalune < answers |
// less`): the write goes on where it was.
TEST(Program, StopAndContinueWhileAWriteWaits) {
  const Script all = AllMenuPairs();
  const int answers = FileOf(all.answers);
  Pipe out, err;
  // In a process group of its own, as a shell's job: a stop signal stops it.
  Child program(StartProgram(answers, out.write, err.write, {"LC_ALL=C"},
                             [] { setpgid(0, 0); }));
  close(answers);
  out.CloseWrite();
  err.CloseWrite();
  // Nothing is read meanwhile: the pipe stays full, so that from the second
  // stop on the write that waits has written nothing yet.
  for (int stops = 0; stops < 4; ++stops) {
    usleep(100000);
    kill(program.pid(), SIGTSTP);
    int status = 0;
    ASSERT_EQ(waitpid(program.pid(), &status, WUNTRACED), program.pid());
    ASSERT_TRUE(WIFSTOPPED(status)) << "stop " << stops;
    kill(program.pid(), SIGCONT);
  }
  EXPECT_TRUE(Collect(out.read) == all.transcript);
  EXPECT_EQ(Collect(err.read), "");
  EXPECT_EQ(program.Wait(), 0);
}
