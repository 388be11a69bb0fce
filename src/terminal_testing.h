// The program on a pseudo-terminal, driven as a person would, for the tests
// that need a terminal: the screen the test reads, the keys it types, and a
// shell of sorts that gives the program the terminal's foreground or takes it.
#pragma once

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

#include "testing.h"

using Clock = std::chrono::steady_clock;

// Output on a terminal ends its lines with CR LF.
inline std::string OnScreen(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

inline const std::string kPrompt = "Appuyez sur une touche pour continuer...";
inline const std::string kClear = "\x1b[H\x1b[2J";

// A key at the pause counts only when pressed this long after its prompt.
inline constexpr auto kDeliberate = std::chrono::milliseconds(400);

inline std::string AskKeyOnScreen() { return OnScreen(AskKey()); }
inline std::string AskModeOnScreen() { return OnScreen(AskMode()); }
inline std::string ReportOf(std::int32_t key, std::int32_t mode) {
  return OnScreen(Report(key, mode));
}

// What the screen shows from a key at the pause to the next key question: the
// pause's line ended, the clear, the next welcome.
inline std::string NextPassOnScreen() {
  return "\r\n" + kClear + AskKeyOnScreen();
}

inline bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag &&
         a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// A new pseudo-terminal; the test holds its master side, the screen.
class Pty {
 public:
  Pty() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
      ADD_FAILURE() << "no pseudo-terminal";
      return;
    }
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    winsize size{24, 80, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
  }
  ~Pty() {
    CloseScreen();
    close(slave_);
  }

  int master() const { return master_; }
  int slave() const { return slave_; }

  termios Settings() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
  }
  void Set(const termios& settings) { tcsetattr(slave_, TCSANOW, &settings); }

  // For keys typed ahead: their echo would reach the screen at a moment of
  // the kernel's choosing, among the program's output.
  void EchoOff() {
    termios quiet = Settings();
    quiet.c_lflag &= ~ECHO;
    Set(quiet);
  }

  void Type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()),
              static_cast<ssize_t>(keys.size()));
  }

  // Types `keys` at the pause, once the prompt last seen has been on the
  // screen long enough for a key to count.
  void Press(const std::string& keys) {
    std::this_thread::sleep_until(prompt_seen_ + kDeliberate);
    Type(keys);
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
    if (taken.ends_with(kPrompt)) prompt_seen_ = Clock::now();
    return taken;
  }

  // True when nothing more reaches the screen for a while.
  bool Quiet() {
    const auto deadline = Clock::now() + kDeliberate;
    while (Clock::now() < deadline) Receive(20);
    return pending_.empty();
  }

  // Forgets what the screen has received so far.
  void Discard() {
    while (Receive(50) > 0) {
    }
    pending_.clear();
  }

  // Closes the screen: the terminal hangs up.
  void CloseScreen() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

  // Reads what arrives within `timeout_ms`, and returns its size: 0 when
  // nothing came, the screen is closed, or it holds more than any run of the
  // program writes.
  std::size_t Receive(int timeout_ms) {
    if (master_ < 0 || pending_.size() > (1 << 22)) {
      usleep(timeout_ms * 1000);
      return 0;
    }
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) <= 0) return 0;
    char chunk[4096];
    const ssize_t n = read(master_, chunk, sizeof chunk);
    if (n <= 0) return 0;
    pending_.append(chunk, n);
    return n;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string pending_;
  Clock::time_point prompt_seen_;
};

// Answers both questions in one line and waits for the pause's prompt.
inline void ToThePause(Pty& keyboard, Pty& screen) {
  keyboard.Type("10 2\r");
  screen.Until(kPrompt);
}

struct TerminalOptions {
  std::vector<std::string> env = {"LC_ALL=C", "TERM=xterm"};
  int input = -1;   // standard input instead of the terminal
  int output = -1;  // standard output instead of the terminal
  std::function<void()> in_child = {};  // runs in the program's process first
  std::vector<std::string> args = {};   // after the program's name
};

// The program on `pty`, as a shell runs it: a session leader holds the
// terminal and gives its foreground to the program's own process group, so
// that Ctrl-Z stops the program for real. Told to, the leader takes the
// foreground back or gives it again, as a shell does for a stopped job.
class Program {
 public:
  explicit Program(Pty& pty, const TerminalOptions& options = {}) : pty_(pty) {
    int report[2], commands[2];
    if (pipe(report) != 0 || pipe(commands) != 0) {
      ADD_FAILURE() << "no pipe";
      return;
    }
    leader_ = fork();
    if (leader_ == 0) {
      // Only what the program is given stays open: a screen the test closes
      // must close for the program too.
      const int slave = pty.slave();
      for (int fd = 3; fd < 1024; ++fd) {
        if (fd != slave && fd != report[1] && fd != commands[0] &&
            fd != options.input && fd != options.output)
          close(fd);
      }
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      const pid_t program = StartProgram(
          options.input >= 0 ? options.input : slave,
          options.output >= 0 ? options.output : slave, slave, options.env,
          [&] {
            close(report[1]);
            close(commands[0]);
            setpgid(0, 0);
            while (tcgetpgrp(slave) != getpid()) usleep(1000);
            rlimit no_core{0, 0};
            setrlimit(RLIMIT_CORE, &no_core);
            if (options.in_child) options.in_child();
          },
          options.args);
      setpgid(program, program);
      tcsetpgrp(slave, program);
      signal(SIGTTOU, SIG_IGN);  // to take the foreground from the background
      signal(SIGHUP, SIG_IGN);   // to report how a hang-up ends the program
      (void)!write(report[1], &program, sizeof program);
      int status = 0;
      while (waitpid(program, &status, WNOHANG) == 0) {
        pollfd ready{commands[0], POLLIN, 0};
        char command;
        if (poll(&ready, 1, 10) != 1 || read(commands[0], &command, 1) != 1)
          continue;
        tcsetpgrp(slave, command == 'f' ? program : getpgrp());
        (void)!write(report[1], &command, 1);
      }
      _exit(ShellStatus(status));
    }
    close(commands[0]);
    close(report[1]);
    commands_ = commands[1];
    report_ = report[0];
    if (read(report_, &pid_, sizeof pid_) != sizeof pid_) pid_ = -1;
  }

  ~Program() {
    if (!exited_) {
      if (pid_ > 0) kill(pid_, SIGKILL);
      if (leader_ > 0) waitpid(leader_, nullptr, 0);
    }
    close(commands_);
    close(report_);
  }

  // What a shell does when a job stops: it takes the terminal's foreground.
  void ShellTakesTerminal() { Tell('b'); }

  // `bg`: the job goes on, the shell keeps the terminal.
  void Background() { kill(pid_, SIGCONT); }

  // `fg`: the job gets the terminal back and goes on.
  void Foreground() {
    Tell('f');
    kill(pid_, SIGCONT);
  }

  // `fg` of a job that `bg` left running: bash gives it the terminal and
  // sends no signal.
  void ForegroundRunning() { Tell('f'); }

  pid_t pid() const { return pid_; }

  // True once the program is stopped, within 5 seconds.
  bool Stopped() const {
    const std::string stat = "/proc/" + std::to_string(pid_) + "/stat";
    for (int tries = 0; tries < 500; ++tries) {
      std::ifstream file(stat);
      std::string line;
      std::getline(file, line);
      const std::size_t paren = line.rfind(')');
      if (paren != line.npos && line.substr(paren + 2, 1) == "T") return true;
      usleep(10000);
    }
    return false;
  }

  // What `fg` does when the shell never took the terminal.
  void Continue() { kill(pid_, SIGCONT); }

  // True when nothing more reaches the screen for a while and the program is
  // still there, waiting.
  bool Waits() {
    return pty_.Quiet() && !exited_ && waitpid(leader_, nullptr, WNOHANG) == 0;
  }

  // The exit status, or 128 + the signal that ended the program; -1 if it is
  // still running after 5 seconds.
  int Status() {
    int status = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (waitpid(leader_, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) return -1;
      pty_.Receive(20);
    }
    exited_ = true;
    return ShellStatus(status);
  }

 private:
  void Tell(char command) {
    char done = 0;
    ASSERT_EQ(write(commands_, &command, 1), 1);
    ASSERT_EQ(read(report_, &done, 1), 1);
  }

  Pty& pty_;
  pid_t leader_ = -1;
  pid_t pid_ = -1;
  int commands_ = -1;  // to the leader
  int report_ = -1;    // from it: the program's pid, then each command done
  bool exited_ = false;
};
