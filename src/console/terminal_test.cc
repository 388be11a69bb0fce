// The program on a pseudo-terminal, driven as a person would: what the screen
// receives while the program waits, the pause, the clear, and the terminal's
// settings afterwards, also when a signal ends the program.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "harmony/modes.h"
#include "testing.h"

namespace {

using Clock = std::chrono::steady_clock;

// Output on a terminal ends its lines with CR LF.
std::string OnScreen(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

const std::string kAskKey = OnScreen(Fixture("ask_key.txt"));
const std::string kAskMode = OnScreen(Fixture("ask_mode.txt"));
const std::string kReport10And2 = OnScreen(Fixture("report_10_2.txt"));
const std::string kPrompt = "Appuyez sur une touche pour continuer...";
const std::string kClear = "\x1b[H\x1b[2J\x1b[3J";

std::string ReportOf(std::int32_t key, std::int32_t mode) {
  return OnScreen(Capture([&] { Magammecontient(key, mode); }));
}

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag &&
         a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The program started on a new pseudo-terminal, as the only process of its
// session. The test keeps the terminal's other side open, to read its
// settings after the program has gone.
class Terminal {
 public:
  Terminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
      ADD_FAILURE() << "no pseudo-terminal";
      return;
    }
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    winsize size{24, 80, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
    tcgetattr(slave_, &initial_);

    pid_ = StartProgram(slave_, slave_, slave_, {"LC_ALL=C", "TERM=xterm"},
                        [this] {
                          setsid();
                          ioctl(slave_, TIOCSCTTY, 0);
                          close(master_);
                          rlimit no_core{0, 0};
                          setrlimit(RLIMIT_CORE, &no_core);
                        });
  }

  ~Terminal() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
    close(slave_);
  }

  pid_t pid() const { return pid_; }
  const termios& initial() const { return initial_; }

  termios Settings() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
  }

  void Type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()),
              static_cast<ssize_t>(keys.size()));
  }

  void Resize(unsigned short rows, unsigned short columns) {
    winsize size{rows, columns, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);  // sends SIGWINCH to the program
  }

  // What the screen received from where the last call stopped up to and
  // including `text`; all of it if `text` does not come within 5 seconds.
  std::string Until(const std::string& text) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    std::size_t found;
    while ((found = pending_.find(text)) == std::string::npos &&
           Clock::now() < deadline) {
      Receive(50);
    }
    const std::size_t end =
        found == std::string::npos ? pending_.size() : found + text.size();
    std::string taken = pending_.substr(0, end);
    pending_.erase(0, end);
    return taken;
  }

  // True when nothing reaches the screen for a while and the program is
  // still there, waiting.
  bool Waits() {
    const auto deadline = Clock::now() + std::chrono::milliseconds(300);
    while (Clock::now() < deadline) Receive(20);
    return pending_.empty() && waitpid(pid_, nullptr, WNOHANG) == 0;
  }

  // The exit status, or 128 + the signal that ended the program.
  int Status() {
    int status = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) return -1;
      Receive(20);
    }
    exited_ = true;
    return ShellStatus(status);
  }

 private:
  void Receive(int timeout_ms) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) <= 0) return;
    char chunk[4096];
    const ssize_t n = read(master_, chunk, sizeof chunk);
    if (n > 0) pending_.append(chunk, n);
  }

  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  termios initial_{};
  std::string pending_;
};

}  // namespace

TEST(Terminal, QuestionsShowWhileTheProgramWaits) {
  Terminal t;
  EXPECT_EQ(t.Until("de la gamme : "), kAskKey);
  EXPECT_TRUE(t.Waits());
  t.Type("10\r");
  EXPECT_EQ(t.Until("de la gamme : "), "10\r\n" + kAskMode);
  EXPECT_TRUE(t.Waits());
  t.Type("2\r");
  EXPECT_EQ(t.Until(kPrompt), "2\r\n" + kReport10And2 + kPrompt);
  EXPECT_TRUE(t.Waits());
}

TEST(Terminal, ThePauseTakesOneKeyAndTheScreenIsCleared) {
  Terminal t;
  t.Until("de la gamme : ");
  t.Type("10\r");
  t.Until("de la gamme : ");
  t.Type("2\r");
  t.Until(kPrompt);
  EXPECT_FALSE(SameSettings(t.Settings(), t.initial()));

  // A plain key, then an arrow key's three bytes, at once and split as a slow
  // line may deliver them: none is echoed or read as part of the next answer.
  const std::vector<std::vector<std::string>> presses = {
      {"7"}, {"\x1b[A"}, {"\x1b", "[A"}};
  for (const auto& press : presses) {
    const std::string key = press.front();
    for (const std::string& bytes : press) {
      t.Type(bytes);
      usleep(20000);
    }
    EXPECT_EQ(t.Until(kAskKey), "\r\n" + kClear + kAskKey) << key;
    EXPECT_TRUE(SameSettings(t.Settings(), t.initial())) << key;
    t.Type("10\r");
    t.Until("de la gamme : ");
    t.Type("2\r");
    EXPECT_EQ(t.Until(kPrompt), "2\r\n" + kReport10And2 + kPrompt) << key;
  }
}

TEST(Terminal, TypedAheadAndBrokenAnswers) {
  Terminal t;
  t.Until(kAskKey);
  t.Type("5 2\r");
  EXPECT_EQ(t.Until(kPrompt),
            "5 2\r\n" + kAskMode + ReportOf(5, 2) + kPrompt);
  t.Type(" ");
  t.Until(kAskKey);
  t.Type("7abc\r");
  EXPECT_EQ(t.Until(kPrompt),
            "7abc\r\n" + kAskMode + ReportOf(7, 2) + kPrompt);
  t.Type(" ");
  t.Until(kAskKey);
  t.Type("\r");
  EXPECT_EQ(t.Until("\r\n"), "\r\n");
  EXPECT_TRUE(t.Waits());
  t.Type("word\r");
  EXPECT_EQ(t.Until(kPrompt),
            "word\r\n" + kAskMode + ReportOf(7, 2) + kPrompt);
  t.Type(" ");
  t.Until(kAskKey);
  t.Type("\x04");  // Ctrl-D on an empty line: the end of input
  EXPECT_EQ(t.Status(), 0);
  EXPECT_EQ(t.Until("\r\n"), "\r\n");
}

TEST(Terminal, SignalsLeaveTheTerminalAsItWas) {
  const struct {
    int signal;
    const char* key;  // typed to raise it, or sent by kill() when empty
    bool at_pause;
  } cases[] = {
      {SIGINT, "\x03", true},  {SIGQUIT, "\x1c", true},
      {SIGTERM, "", true},     {SIGHUP, "", true},
      {SIGINT, "\x03", false}, {SIGTERM, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) +
                 (c.at_pause ? " at the pause" : " at a question"));
    Terminal t;
    t.Until(kAskKey);
    if (c.at_pause) {
      t.Type("10 2\r");
      t.Until(kPrompt);
      ASSERT_FALSE(SameSettings(t.Settings(), t.initial()));
    }
    if (*c.key) {
      t.Type(c.key);
    } else {
      kill(t.pid(), c.signal);
    }
    EXPECT_EQ(t.Status(), 128 + c.signal);
    EXPECT_TRUE(SameSettings(t.Settings(), t.initial()));
  }
}

TEST(Terminal, SignalsThatDoNotEndTheProgramInterruptNothing) {
  Terminal t;
  t.Until(kAskKey);
  t.Resize(30, 100);
  EXPECT_TRUE(t.Waits());
  t.Type("10 2\r");
  t.Until(kPrompt);
  const termios paused = t.Settings();
  t.Resize(40, 120);
  EXPECT_TRUE(t.Waits());
  // Alone in its session, the program is not stopped by SIGTSTP, but its
  // handler runs and the pause must go on as it was.
  kill(t.pid(), SIGTSTP);
  EXPECT_TRUE(t.Waits());
  EXPECT_TRUE(SameSettings(t.Settings(), paused));
  t.Type("x");
  EXPECT_EQ(t.Until(kAskKey), "\r\n" + kClear + kAskKey);
  EXPECT_TRUE(SameSettings(t.Settings(), t.initial()));
}
