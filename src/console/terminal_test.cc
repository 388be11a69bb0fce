// The program on a pseudo-terminal, driven as a person would: what the screen
// receives while the program waits, the pause, the clear, and the terminal's
// settings afterwards, also when a signal stops or ends the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "harmony/modes.h"
#include "terminal_testing.h"
#include "testing.h"

TEST(Terminal, QuestionsShowWhileTheProgramWaits) {
  Pty t;
  Program p(t);
  EXPECT_EQ(t.Until("de la gamme : "), AskKeyOnScreen());
  EXPECT_TRUE(p.Waits());
  t.Type("10\r");
  EXPECT_EQ(t.Until("de la gamme : "), "10\r\n" + AskModeOnScreen());
  EXPECT_TRUE(p.Waits());
  t.Type("2\r");
  EXPECT_EQ(t.Until(kPrompt), "2\r\n" + ReportOf(10, 2) + kPrompt);
  EXPECT_TRUE(p.Waits());
}

TEST(Terminal, ThePauseTakesOneKeyPressedAfterItsPrompt) {
  Pty t;
  Program p(t);
  const termios initial = t.Settings();
  t.Until(AskKeyOnScreen());
  t.Type("10\r");
  t.Until(AskModeOnScreen());
  t.Type("2\r");
  t.Until(kPrompt);
  EXPECT_FALSE(SameSettings(t.Settings(), initial));

  // Each key at once, and split as a slow line may deliver it: none is echoed
  // or left for the next answer, which names a new key each time.
  const std::vector<std::vector<std::string>> presses = {
      {"7"},
      {"\x1b[A"},
      {"\x1b", "[A"},
      {"\xc3", "\xa9"},
      {"\xe2\x82", "\xac"},
      {"\x1b[1", "5~"},
      {"\x1b", "x"},
      {"\x1bOP"},
      {"\x1b[[A"},
      {"\x1b"},
      {"\x04"},
      {"\xf0\x9f\x8e\xb5"},  // a 4-byte UTF-8 character
      {"\xf0\x9f", "\x8e\xb5"},
      {"\x1b\x1b[A"},  // Alt+Up
      {"\x1b", "\x1b[A"},
      {"\x1b[1;5A"},  // Ctrl+Up
      {"\x1b[1;", "5A"},
  };
  std::int32_t key = 1;
  for (const auto& press : presses) {
    std::string name;
    for (const std::string& bytes : press)
      name += ::testing::PrintToString(bytes);
    SCOPED_TRACE(name);
    for (const std::string& bytes : press) {
      if (&bytes == &press.front()) {
        t.Press(bytes);
      } else {
        t.Type(bytes);
      }
      usleep(20000);
    }
    EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
    EXPECT_TRUE(p.Waits());
    EXPECT_TRUE(SameSettings(t.Settings(), initial));
    t.Type(std::to_string(key) + "\r");
    t.Until(AskModeOnScreen());
    t.Type("2\r");
    EXPECT_EQ(t.Until(kPrompt), "2\r\n" + ReportOf(key, 2) + kPrompt);
    ++key;
  }
}

// What was typed before the prompt showed stays input, in order. The terminal
// echoes nothing here: the echo of keys typed ahead reaches the screen at a
// moment of the kernel's choosing, among the program's own output.
TEST(Terminal, KeysTypedAheadOfThePauseAreAnswers) {
  {
    SCOPED_TRACE("Enter pressed twice");
    Pty t;
    t.EchoOff();
    Program p(t);
    t.Until(AskKeyOnScreen());
    t.Type("10\r");
    t.Until(AskModeOnScreen());
    t.Type("2\r\r");
    EXPECT_EQ(t.Until(kPrompt), ReportOf(10, 2) + kPrompt);
    EXPECT_TRUE(p.Waits());
    t.Press(" ");
    EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
    EXPECT_TRUE(p.Waits());
    t.Type("3\r5\r");
    EXPECT_EQ(t.Until(kPrompt), AskModeOnScreen() + ReportOf(3, 5) + kPrompt);
  }
  {
    SCOPED_TRACE("two passes pasted at once, with 40 blanks between");
    Pty t;
    t.EchoOff();
    Program p(t);
    t.Until(AskKeyOnScreen());
    t.Type("10\r2\r" + std::string(40, ' ') + "3\r5\r");
    EXPECT_EQ(t.Until(kPrompt), AskModeOnScreen() + ReportOf(10, 2) + kPrompt);
    EXPECT_TRUE(p.Waits());
    t.Press("x");
    EXPECT_EQ(t.Until(kPrompt), NextPassOnScreen() + AskModeOnScreen() +
                                    ReportOf(3, 5) + kPrompt);
    EXPECT_TRUE(p.Waits());
    t.Press("x");
    EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
    EXPECT_TRUE(p.Waits());
  }
}

TEST(Terminal, TypedAheadAndBrokenAnswers) {
  Pty t;
  Program p(t);
  t.Until(AskKeyOnScreen());
  t.Type("5 2\r");
  EXPECT_EQ(t.Until(kPrompt),
            "5 2\r\n" + AskModeOnScreen() + ReportOf(5, 2) + kPrompt);
  t.Press(" ");
  t.Until(AskKeyOnScreen());
  t.Type("7abc\r");
  EXPECT_EQ(t.Until(kPrompt),
            "7abc\r\n" + AskModeOnScreen() + ReportOf(7, 2) + kPrompt);
  t.Press(" ");
  t.Until(AskKeyOnScreen());
  t.Type("\r");
  EXPECT_EQ(t.Until("\r\n"), "\r\n");
  EXPECT_TRUE(p.Waits());
  t.Type("word\r");
  EXPECT_EQ(t.Until(kPrompt),
            "word\r\n" + AskModeOnScreen() + ReportOf(7, 2) + kPrompt);
  t.Press(" ");
  t.Until(AskKeyOnScreen());
  t.Type("\x04");  // Ctrl-D on an empty line: the end of input
  EXPECT_EQ(p.Status(), 0);
  EXPECT_EQ(t.Until("\r\n"), "\r\n");
}

// Another program may leave the terminal raw (Enter then sends CR alone, and
// nothing is echoed) or non-blocking: a pass goes on as usual.
TEST(Terminal, ATerminalLeftRawOrNonBlocking) {
  const struct {
    const char* name;
    bool raw;
    bool non_blocking;
  } cases[] = {{"raw", true, false},
               {"non-blocking", false, true},
               {"both", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pty t;
    termios settings = t.Settings();
    if (c.raw) cfmakeraw(&settings);
    t.Set(settings);
    if (c.non_blocking) fcntl(t.slave(), F_SETFL, O_NONBLOCK);
    Program p(t);
    auto screen = [&](const std::string& text) {
      return c.raw ? text : OnScreen(text);
    };
    auto echo = [&](const std::string& typed) {
      return c.raw ? "" : OnScreen(typed);
    };
    EXPECT_EQ(t.Until(screen(AskKey())), screen(AskKey()));
    EXPECT_TRUE(p.Waits());
    t.Type("10\r");
    EXPECT_EQ(t.Until(screen(AskMode())), echo("10\n") + screen(AskMode()));
    t.Type("2\r");
    EXPECT_EQ(t.Until(kPrompt), echo("2\n") + screen(Report(10, 2)) + kPrompt);
    EXPECT_TRUE(p.Waits());
    t.Press(" ");
    EXPECT_EQ(t.Until("de la gamme : "),
              screen("\n") + kClear + screen(AskKey()));
    EXPECT_TRUE(SameSettings(t.Settings(), settings));
    t.Type("3\r5\r");
    EXPECT_EQ(t.Until(kPrompt), echo("3\n5\n") + screen(AskMode()) +
                                    screen(Report(3, 5)) + kPrompt);
    EXPECT_TRUE(p.Waits());
  }
}

// The pause and the clear need a person at a terminal on both sides; otherwise
// neither runs and nothing of them is written.
TEST(Terminal, ThePauseAndTheClearNeedTerminalsOnBothSides) {
  const std::string pass = AskKey() + AskMode();
  const std::string end = AskKey() + "\n";
  {
    SCOPED_TRACE("answers piped in, output on the terminal");
    Pty t;
    const int answers = FileOf("10\n2\n3\n5\n");
    Program p(t, {.input = answers});
    EXPECT_EQ(p.Status(), 0);
    const std::string expected =
        OnScreen(pass + Report(10, 2) + pass + Report(3, 5) + end);
    EXPECT_EQ(t.Until(expected), expected);
    EXPECT_TRUE(t.Quiet());
    close(answers);
  }
  {
    SCOPED_TRACE("typing at the terminal, output to a file");
    Pty t;
    const int transcript = FileOf("");
    Program p(t, {.output = transcript});
    t.Type("10\r2\r\x04");
    EXPECT_EQ(p.Status(), 0);
    lseek(transcript, 0, SEEK_SET);
    EXPECT_EQ(Collect(transcript), pass + Report(10, 2) + end);
    EXPECT_EQ(t.Until("2\r\n"), "10\r\n2\r\n");  // the echo, nothing else
    EXPECT_TRUE(t.Quiet());
    close(transcript);
  }
  {
    SCOPED_TRACE("TERM unset: the pause and the clear");
    Pty t;
    Program p(t, {.env = {"LC_ALL=C"}});
    t.Until(AskKeyOnScreen());
    ToThePause(t, t);
    t.Press(" ");
    EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
  }
  {
    SCOPED_TRACE("TERM=dumb: the pause, but no clear");
    Pty t;
    Program p(t, {.env = {"LC_ALL=C", "TERM=dumb"}});
    t.Until(AskKeyOnScreen());
    t.Type("10 2\r");
    EXPECT_EQ(t.Until(kPrompt),
              "10 2\r\n" + AskModeOnScreen() + ReportOf(10, 2) + kPrompt);
    EXPECT_TRUE(p.Waits());
    t.Press(" ");
    EXPECT_EQ(t.Until(AskKeyOnScreen()), "\r\n" + AskKeyOnScreen());
  }
}

TEST(Terminal, SignalsThatEndTheProgramLeaveTheTerminalAsItWas) {
  const struct {
    int signal;
    const char* key;  // typed to raise it, or sent by kill() when empty
    bool at_pause;
  } cases[] = {
      {SIGINT, "\x03", true},
      {SIGQUIT, "\x1c", true},
      {SIGTERM, "", true},
      {SIGHUP, "", true},
      {SIGALRM, "", true},
      {SIGUSR1, "", true},
      {SIGUSR2, "", true},
      {SIGPIPE, "", true},
      {SIGXCPU, "", true},
      {SIGXFSZ, "", true},
      {SIGVTALRM, "", true},
      {SIGPROF, "", true},
      {SIGINT, "\x03", false},
      {SIGTERM, "", false},
      // Those a short list of signals forgets; SIGKILL alone cannot be caught.
      {SIGABRT, "", true},
      {SIGSEGV, "", true},
      {SIGBUS, "", true},
      {SIGFPE, "", true},
      {SIGILL, "", true},
      {SIGTRAP, "", true},
      {SIGSYS, "", true},
      {SIGIO, "", true},
      {SIGPWR, "", true},
      {SIGSTKFLT, "", true},
      {SIGRTMIN, "", true},
      {SIGRTMIN + 7, "", true},
      {SIGRTMAX, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + " " +
                 std::to_string(c.signal) +
                 (c.at_pause ? " at the pause" : " at a question"));
    Pty t;
    const termios initial = t.Settings();
    Program p(t);
    t.Until(AskKeyOnScreen());
    if (c.at_pause) {
      ToThePause(t, t);
      ASSERT_FALSE(SameSettings(t.Settings(), initial));
    }
    if (*c.key) {
      t.Type(c.key);
    } else {
      kill(p.pid(), c.signal);
    }
    EXPECT_EQ(p.Status(), 128 + c.signal);
    EXPECT_TRUE(SameSettings(t.Settings(), initial));
  }
}

TEST(Terminal, SignalsTheCallerIgnoresStayIgnored) {
  Pty t;
  Program p(t, {.in_child = [] {
              signal(SIGINT, SIG_IGN);
              signal(SIGTERM, SIG_IGN);
            }});
  t.Until(AskKeyOnScreen());
  ToThePause(t, t);
  const termios paused = t.Settings();
  t.Type("\x03");
  kill(p.pid(), SIGTERM);
  EXPECT_TRUE(p.Waits());
  EXPECT_TRUE(SameSettings(t.Settings(), paused));
  t.Press("x");
  EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
}

TEST(Terminal, SignalsThatDoNotEndTheProgramInterruptNothing) {
  Pty t;
  const termios initial = t.Settings();
  Program p(t);
  t.Until(AskKeyOnScreen());
  t.Resize(30, 100);
  EXPECT_TRUE(p.Waits());
  ToThePause(t, t);
  const termios paused = t.Settings();
  t.Resize(40, 120);
  for (const int sig : {SIGURG, SIGCHLD, SIGWINCH}) kill(p.pid(), sig);
  EXPECT_TRUE(p.Waits());
  EXPECT_TRUE(SameSettings(t.Settings(), paused));
  t.Press("x");
  EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
  EXPECT_TRUE(SameSettings(t.Settings(), initial));
}

// Ctrl-Z stops the program with the terminal as it was; `fg` brings back the
// question or the pause where it was.
TEST(Terminal, CtrlZThenFg) {
  {
    SCOPED_TRACE("at a question");
    Pty t;
    const termios initial = t.Settings();
    Program p(t);
    t.Until(AskKeyOnScreen());
    t.Type("\x1a");
    ASSERT_TRUE(p.Stopped());
    EXPECT_TRUE(SameSettings(t.Settings(), initial));
    t.Discard();  // the echo of ^Z
    p.Continue();
    EXPECT_TRUE(p.Waits());
    t.Type("10\r");
    EXPECT_EQ(t.Until(AskModeOnScreen()), "10\r\n" + AskModeOnScreen());
    t.Type("2\r");
    EXPECT_EQ(t.Until(kPrompt), "2\r\n" + ReportOf(10, 2) + kPrompt);
    EXPECT_TRUE(p.Waits());  // the prompt once, not again for the old stop
  }
  {
    SCOPED_TRACE("at the pause");
    Pty t;
    const termios initial = t.Settings();
    Program p(t);
    t.Until(AskKeyOnScreen());
    ToThePause(t, t);
    const termios paused = t.Settings();
    // Ctrl-Z twice, a read from the background, a write to the terminal's
    // settings from the background, twice: each stops the program, none
    // ends it.
    for (const int stop : {SIGTSTP, SIGTSTP, SIGTTIN, SIGTTOU, SIGTTOU}) {
      if (stop == SIGTSTP) {
        t.Type("\x1a");
      } else {
        kill(p.pid(), stop);
      }
      ASSERT_TRUE(p.Stopped());
      EXPECT_TRUE(SameSettings(t.Settings(), initial));
      p.Continue();
      EXPECT_EQ(t.Until(kPrompt), "\r\n" + kPrompt);
      EXPECT_TRUE(p.Waits());
      EXPECT_TRUE(SameSettings(t.Settings(), paused));
    }
    // The moment counts from the prompt shown after `fg`: a key just after
    // it is typed ahead.
    t.Type("\x1a");
    ASSERT_TRUE(p.Stopped());
    usleep(400 * 1000);
    p.Continue();
    EXPECT_EQ(t.Until(kPrompt), "\r\n" + kPrompt);
    usleep(50 * 1000);
    t.Type("y");
    EXPECT_TRUE(p.Waits());
    t.Press("x");
    EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
    EXPECT_EQ(t.Until("y"), "y");
    EXPECT_TRUE(SameSettings(t.Settings(), initial));
  }
  {
    SCOPED_TRACE("at the pause, SIGCONT ignored by the caller");
    Pty t;
    Program p(t, {.in_child = [] { signal(SIGCONT, SIG_IGN); }});
    t.Until(AskKeyOnScreen());
    ToThePause(t, t);
    for (const int stop : {SIGTSTP, SIGSTOP}) {
      kill(p.pid(), stop);
      ASSERT_TRUE(p.Stopped());
      p.Continue();
      EXPECT_EQ(t.Until(kPrompt), "\r\n" + kPrompt);
      EXPECT_TRUE(p.Waits());
    }
    t.Press("x");
    EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
  }
}

// Output on a second terminal, whose screen closes while the program is
// stopped at the pause: its next write fails once the pause's settings are
// back in force, and the first terminal gets its own settings back.
TEST(Terminal, AFailedWriteAtThePauseRestoresTheTerminal) {
  Pty keyboard, screen;
  const termios initial = keyboard.Settings();
  Program p(keyboard, {.output = screen.slave()});
  screen.Until(AskKeyOnScreen());
  ToThePause(keyboard, screen);
  ASSERT_FALSE(SameSettings(keyboard.Settings(), initial));
  keyboard.Type("\x1a");
  ASSERT_TRUE(p.Stopped());
  screen.CloseScreen();
  p.Continue();
  EXPECT_EQ(p.Status(), 1);
  EXPECT_TRUE(SameSettings(keyboard.Settings(), initial));
  EXPECT_EQ(keyboard.Until("error\r\n"),
            "10 2\r\ngammalune: erreur d'écriture: Input/output error\r\n");
}

// A paste of many passes' answers, larger than any fixed buffer and still
// arriving when the pause starts: every report comes, in the order pasted,
// one pause per key. Echo is off, as in the test of keys typed ahead.
TEST(Terminal, APasteOfAnySizeIsAnsweredPassByPass) {
  Pty t;
  t.EchoOff();
  Program p(t);
  t.Until(AskKeyOnScreen());
  const std::int32_t passes[][2] = {{3, 5}, {7, 1}, {12, 7}, {1, 2}, {6, 4}};
  std::string paste;
  for (const auto& pass : passes) {
    // A line of blanks after each pass's answers makes the paste large.
    paste += std::to_string(pass[0]) + "\r" + std::to_string(pass[1]) + "\r" +
             std::string(4000, ' ') + "\r";
  }
  ASSERT_GT(paste.size(), 16u << 10);
  t.Type("10\r2\r");
  // The paste arrives in pieces 10 ms apart, for longer than the pause's
  // 0.3 s: the terminal takes in a few KiB at a time, the rest waits here.
  std::thread paster([&] {
    for (std::size_t at = 0; at < paste.size(); at += 512) {
      const std::string piece = paste.substr(at, 512);
      if (write(t.master(), piece.data(), piece.size()) < 0) return;
      usleep(10000);
    }
  });
  EXPECT_EQ(t.Until(kPrompt), AskModeOnScreen() + ReportOf(10, 2) + kPrompt);
  for (const auto& pass : passes) {
    SCOPED_TRACE(std::to_string(pass[0]) + " " + std::to_string(pass[1]));
    EXPECT_TRUE(p.Waits());
    t.Press("x");
    EXPECT_EQ(t.Until(kPrompt), NextPassOnScreen() + AskModeOnScreen() +
                                    ReportOf(pass[0], pass[1]) + kPrompt);
  }
  paster.join();
  EXPECT_TRUE(p.Waits());
  t.Press("x");
  EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
  EXPECT_TRUE(p.Waits());
}

// Enter pressed twice at human speed: the second Enter comes after the
// report, before the prompt or just after it. It is typed ahead, not the
// key; after the key, the cleared screen shows it where it answers.
TEST(Terminal, EnterPressedTwiceAtHumanSpeedKeepsTheReport) {
  for (int gap_ms : {60, 200}) {
    SCOPED_TRACE(std::to_string(gap_ms) + " ms between the two Enters");
    Pty t;
    Program p(t);
    t.Until(AskKeyOnScreen());
    t.Type("10\r");
    t.Until(AskModeOnScreen());
    t.Type("2\r");
    usleep(gap_ms * 1000);
    t.Type("\r");
    EXPECT_EQ(t.Until(kPrompt), "2\r\n" + ReportOf(10, 2) + kPrompt);
    EXPECT_TRUE(p.Waits());
    t.Press("x");
    EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
    EXPECT_EQ(t.Until("\r\n"), "\r\n");  // the second Enter, at the question
    EXPECT_TRUE(p.Waits());
    t.Type("3\r");
    EXPECT_EQ(t.Until(AskModeOnScreen()), "3\r\n" + AskModeOnScreen());
    t.Type("5\r");
    EXPECT_EQ(t.Until(kPrompt), "5\r\n" + ReportOf(3, 5) + kPrompt);
  }
}

// The key counts from one moment, the prompt's: keys pressed closer together
// than that moment do not put it off. Enter at 0.1 s is typed ahead; a key
// at 0.35 s ends the pause.
TEST(Terminal, TheMomentCountsFromThePrompt) {
  Pty t;
  Program p(t);
  t.Until(AskKeyOnScreen());
  ToThePause(t, t);
  usleep(100 * 1000);
  t.Type("\r");
  usleep(250 * 1000);
  t.Type("x");
  EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
  EXPECT_EQ(t.Until("\r\n"), "\r\n");  // the Enter, at the question
  EXPECT_TRUE(p.Waits());
}

// A paste at the pause is answers, not a key: none of it is lost.
TEST(Terminal, APasteAtThePauseIsAllAnswers) {
  Pty t;
  Program p(t);
  t.Until(AskKeyOnScreen());
  ToThePause(t, t);
  t.Press("10\r2\r");
  EXPECT_EQ(t.Until(kPrompt), NextPassOnScreen() + "10\r\n" +
                                  AskModeOnScreen() + "2\r\n" +
                                  ReportOf(10, 2) + kPrompt);
}

// Typed ahead at the pause, where the terminal edits nothing, the keys are
// taken as its line editing would have left them; Ctrl-D at the start of a
// line ends input, as at a question.
TEST(Terminal, KeysTypedAheadAreEditedAsTheTerminalWould) {
  {
    SCOPED_TRACE("5, Backspace, 7, Enter");
    Pty t;
    Program p(t);
    t.Until(AskKeyOnScreen());
    ToThePause(t, t);
    t.Type(
        "5\x7f"
        "7\r");
    t.Press("x");
    EXPECT_EQ(t.Until(AskModeOnScreen()),
              NextPassOnScreen() + "7\r\n" + AskModeOnScreen());
    t.Type("1\r");
    EXPECT_EQ(t.Until(kPrompt), "1\r\n" + ReportOf(7, 1) + kPrompt);
  }
  {
    SCOPED_TRACE("Ctrl-D");
    Pty t;
    Program p(t);
    t.Until(AskKeyOnScreen());
    ToThePause(t, t);
    t.Type("\x04");
    t.Press("x");
    EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
    EXPECT_EQ(p.Status(), 0);
    EXPECT_EQ(t.Until("\r\n"), "\r\n");
  }
}

// A key typed ahead without Enter (a letter, an arrow) starts the next
// answer: the question shows it and waits for the rest of the line, never a
// screen without a question on it, never a pass that answers itself.
TEST(Terminal, AHeldLineWithoutItsEndStartsTheNextAnswer) {
  const struct {
    const char* held;
    const char* shown;
    const char* typed;  // the rest of the line
    int key;            // the key that answer gives
    bool mode_read;     // the mode question waits: no letter stops it
  } cases[] = {
      {"1", "1", "0\r", 10, true},
      {"x", "x", "\r", 10, false},  // no number: the old values stay
      {"\x1b[A", "^[[A", "\r", 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Pty t;
    Program p(t);
    t.Until(AskKeyOnScreen());
    t.Type("10\r");
    t.Until(AskModeOnScreen());
    t.Type("2\r");
    t.Until(kPrompt);
    t.Type(c.held);
    t.Press("y");
    EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
    EXPECT_EQ(t.Until(c.shown), c.shown);
    EXPECT_TRUE(p.Waits());
    t.Type(c.typed);
    if (c.mode_read) {
      t.Until(AskModeOnScreen());
      EXPECT_TRUE(p.Waits());
      t.Type("3\r");
      EXPECT_EQ(t.Until(kPrompt), "3\r\n" + ReportOf(c.key, 3) + kPrompt);
    } else {
      EXPECT_EQ(t.Until(kPrompt),
                "\r\n" + AskModeOnScreen() + ReportOf(c.key, 2) + kPrompt);
    }
    EXPECT_TRUE(p.Waits());
  }
}

// Answers the program holds over the pause are on the screen when used, as
// if typed at their question: the screen never shows one answer while the
// report is for another.
TEST(Terminal, HeldAnswersAreShownAtTheirQuestions) {
  {
    SCOPED_TRACE("typed ahead at the mode question, before the clear");
    Pty t;
    Program p(t);
    t.Until(AskKeyOnScreen());
    t.Type("10\r");
    t.Until(AskModeOnScreen());
    t.Type("2\r7\r");
    EXPECT_EQ(t.Until(kPrompt), "2\r\n7\r\n" + ReportOf(10, 2) + kPrompt);
    t.Press("x");
    EXPECT_EQ(t.Until(AskModeOnScreen()),
              NextPassOnScreen() + "7\r\n" + AskModeOnScreen());
    EXPECT_TRUE(p.Waits());
    t.Type("1\r");
    EXPECT_EQ(t.Until(kPrompt), "1\r\n" + ReportOf(7, 1) + kPrompt);
  }
  {
    SCOPED_TRACE("pasted at the pause: the key is part of the answers");
    Pty t;
    Program p(t);
    t.Until(AskKeyOnScreen());
    ToThePause(t, t);
    t.Press("3 5\r1\r");
    EXPECT_EQ(t.Until(kPrompt), NextPassOnScreen() + "3 5\r\n" +
                                    AskModeOnScreen() + ReportOf(3, 5) +
                                    kPrompt);
    t.Press("x");
    EXPECT_EQ(t.Until(AskModeOnScreen()),
              NextPassOnScreen() + "1\r\n" + AskModeOnScreen());
    EXPECT_TRUE(p.Waits());
  }
  {
    SCOPED_TRACE("a Latin-1 key, then the next answer");
    Pty t;
    Program p(t);
    t.Until(AskKeyOnScreen());
    ToThePause(t, t);
    t.Press("\xe9");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    t.Type("11\r");
    EXPECT_EQ(t.Until(AskModeOnScreen()),
              NextPassOnScreen() + "11\r\n" + AskModeOnScreen());
    t.Type("2\r");
    EXPECT_EQ(t.Until(kPrompt), "2\r\n" + ReportOf(11, 2) + kPrompt);
  }
}

// On a raw terminal nothing is echoed and Enter sends CR: three passes'
// answers typed in one write give three reports, a key between each.
TEST(Terminal, ThreePassesTypedAtOnceOnARawTerminal) {
  Pty t;
  termios raw = t.Settings();
  cfmakeraw(&raw);
  t.Set(raw);
  Program p(t);
  t.Until(AskKey());
  t.Type("1\r1\r2\r2\r3\r3\r");
  EXPECT_EQ(t.Until(kPrompt), AskMode() + Report(1, 1) + kPrompt);
  for (std::int32_t n : {2, 3}) {
    EXPECT_TRUE(p.Waits());
    t.Press(" ");
    EXPECT_EQ(t.Until(kPrompt),
              "\n" + kClear + AskKey() + AskMode() + Report(n, n) + kPrompt);
  }
  EXPECT_TRUE(p.Waits());
  EXPECT_TRUE(SameSettings(t.Settings(), raw));
}

namespace {

// The settings a shell with line editing of its own (readline) gives the
// terminal while it has it: unlike the program's and the initial ones.
termios ShellsOwn(const termios& initial) {
  termios shells = initial;
  shells.c_lflag &= ~(ICANON | ECHO);
  shells.c_cc[VMIN] = 1;
  shells.c_cc[VTIME] = 1;
  return shells;
}

}  // namespace

// Stopped at the pause by Ctrl-Z, or by a SIGSTOP it never sees, the program
// is put in the background by a shell that keeps settings of its own. Then
// neither `bg` nor `kill %1` (SIGTERM, then SIGCONT) touches them, nor does a
// read it tries from the background (SIGTTIN stops it again); `fg` gives the
// pause its settings back: a key ends it, unechoed, no Enter.
TEST(Terminal, InTheBackgroundTheProgramLeavesTheTerminalAlone) {
  const struct {
    const char* name;
    bool seen;  // Ctrl-Z, which the program sees, or SIGSTOP
    bool killed;
    bool running;  // `fg` while it runs in the background
  } cases[] = {{"Ctrl-Z, bg, fg", true, false, false},
               {"Ctrl-Z, bg, fg with no signal", true, false, true},
               {"Ctrl-Z, bg, kill %1", true, true, false},
               {"kill -STOP, bg, fg", false, false, false},
               {"kill -STOP, kill %1", false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pty t;
    const termios initial = t.Settings();
    const termios shells = ShellsOwn(initial);
    Program p(t);
    t.Until(AskKeyOnScreen());
    ToThePause(t, t);
    const termios paused = t.Settings();
    if (c.seen) {
      t.Type("\x1a");
    } else {
      kill(p.pid(), SIGSTOP);
    }
    ASSERT_TRUE(p.Stopped());
    EXPECT_TRUE(SameSettings(t.Settings(), c.seen ? initial : paused));
    p.ShellTakesTerminal();
    t.Set(shells);
    t.Discard();
    if (c.killed) {
      kill(p.pid(), SIGTERM);
      kill(p.pid(), SIGCONT);
      EXPECT_EQ(p.Status(), 128 + SIGTERM);
      EXPECT_TRUE(SameSettings(t.Settings(), shells));
      continue;
    }
    p.Background();
    EXPECT_TRUE(p.Waits());  // nothing written from the background
    EXPECT_TRUE(SameSettings(t.Settings(), shells));
    if (c.running) {
      t.Set(initial);
      p.ForegroundRunning();
      EXPECT_EQ(t.Until(kPrompt), "\r\n" + kPrompt);
      EXPECT_TRUE(SameSettings(t.Settings(), paused));
      t.Press("x");
      EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
      continue;
    }
    t.Type("ls\r");  // for the shell
    ASSERT_TRUE(p.Stopped());
    EXPECT_TRUE(SameSettings(t.Settings(), shells));
    tcflush(t.slave(), TCIFLUSH);  // the shell has read it
    t.Set(initial);                // and puts back the job's settings
    p.Foreground();
    EXPECT_EQ(t.Until(kPrompt), "\r\n" + kPrompt);
    EXPECT_TRUE(SameSettings(t.Settings(), paused));
    t.Press("x");
    EXPECT_EQ(t.Until(AskKeyOnScreen()), NextPassOnScreen());
    EXPECT_TRUE(SameSettings(t.Settings(), initial));
  }
}

// The terminal hangs up at the pause while the program ignores SIGHUP: the
// program ends instead of waiting on a dead terminal.
TEST(Terminal, AHangUpAtThePauseEndsTheProgram) {
  Pty t;
  Program p(t, {.in_child = [] { signal(SIGHUP, SIG_IGN); }});
  t.Until(AskKeyOnScreen());
  ToThePause(t, t);
  t.CloseScreen();
  EXPECT_EQ(p.Status(), 1);
}

// A MIDI file asked for on standard output, when that is the terminal: one
// line instead of binary bytes on the screen.
TEST(Terminal, MidiIsNotPouredOntoTheScreen) {
  Pty t;
  TerminalOptions options;
  options.args = {"--midi", "-", "1", "1"};
  Program p(t, options);
  EXPECT_EQ(p.Status(), 2);
  EXPECT_EQ(t.Until("\n"),
            "gammalune: --midi - : la sortie standard est un terminal "
            "(redirigez-la vers un fichier ou un programme)\r\n");
  EXPECT_TRUE(t.Quiet());
  // A score is text: it is shown.
  Pty s;
  options.args = {"--partition", "-", "1", "1"};
  Program score(s, options);
  EXPECT_NE(s.Until("</score-partwise>\r\n").find("<?xml version="),
            std::string::npos);
  EXPECT_EQ(score.Status(), 0);
}

// Read failures, at the pause (a read from the background with SIGTTIN
// ignored) and at a question: one line of its own, and nothing after it.
TEST(Terminal, AFailedReadGivesOneLineOfItsOwn) {
  {
    SCOPED_TRACE("at the pause");
    Pty t;
    Program p(t, {.in_child = [] { signal(SIGTTIN, SIG_IGN); }});
    t.Until(AskKeyOnScreen());
    ToThePause(t, t);
    p.ShellTakesTerminal();
    t.Press("x");
    EXPECT_EQ(p.Status(), 1);
    EXPECT_EQ(t.Until("error\r\n"),
              "\r\ngammalune: erreur de lecture: Input/output error\r\n");
    EXPECT_TRUE(t.Quiet());
  }
  {
    SCOPED_TRACE("at a question");
    Pty t;
    const int directory = open("/", O_RDONLY);
    Program p(t, {.input = directory});
    EXPECT_EQ(p.Status(), 1);
    EXPECT_EQ(t.Until("directory\r\n"),
              AskKeyOnScreen() +
                  "\r\ngammalune: erreur de lecture: Is a directory\r\n");
    close(directory);
  }
}
