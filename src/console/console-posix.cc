// The console on POSIX terminals. The shell has neither "pause" nor "cls", so
// both are done here, with these sequences:
//   ESC [ H    cursor to the top-left corner
//   ESC [ 2 J  erase the screen
//   ESC [ 3 J  erase the scrollback too (what `clear` writes for xterm)
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include "console/console.h"
#include "console/platform.h"

namespace console::platform {
namespace {

// The terminal's settings as they were before the pause changed them, the
// pause's own, and whether the terminal holds the pause's; the signal handlers
// read all three.
struct termios saved;
struct termios raw;
volatile sig_atomic_t changed = 0;

constexpr int kDeadlySignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void SetAction(int sig, void (*handler)(int)) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (int deadly : kDeadlySignals) sigaddset(&action.sa_mask, deadly);
  sigaction(sig, &action, nullptr);
}

// Puts the terminal back, then dies of the same signal with its default action.
void OnDeadlySignal(int sig) {
  if (changed) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  SetAction(sig, SIG_DFL);
  raise(sig);  // delivered as soon as the handler returns
}

// Ctrl-Z: the shell gets the terminal back as it was while we are stopped, and
// the pause gets its own settings again once we are continued.
void OnStop(int sig) {
  const int saved_errno = errno;
  if (changed) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  SetAction(sig, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, sig);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(sig);  // stops here until continued
  SetAction(sig, OnStop);
  if (changed) tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  errno = saved_errno;
}

// Signals that the caller set to be ignored stay ignored.
void Catch(int sig, void (*handler)(int)) {
  struct sigaction old{};
  sigaction(sig, nullptr, &old);
  if (old.sa_handler != SIG_IGN) SetAction(sig, handler);
}

long ReadRetrying(char* buffer, std::size_t size) {
  for (;;) {
    ssize_t n = read(STDIN_FILENO, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

bool IsUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  return std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace

Facts Start() {
  Facts facts;
  facts.input_is_terminal = isatty(STDIN_FILENO);
  const char* term = std::getenv("TERM");
  facts.output_is_terminal =
      isatty(STDOUT_FILENO) && !(term && std::strcmp(term, "dumb") == 0);
  facts.utf8 = IsUtf8Locale();
  for (int sig : kDeadlySignals) Catch(sig, OnDeadlySignal);
  Catch(SIGTSTP, OnStop);
  return facts;
}

long ReadInput(char* buffer, std::size_t size) {
  return ReadRetrying(buffer, size);
}

void Pause() {
  // The terminal changes before the prompt shows, so that no key pressed after
  // it is echoed or left for the next question.
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
  raw = saved;
  // Only line editing and echo go: Ctrl-C must still interrupt, and output
  // processing stays as it was.
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  changed = 1;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
    console::Write("Appuyez sur une touche pour continuer...");
    console::Flush();
    char key[32];
    const long n = ReadRetrying(key, sizeof key);
    // A key such as an arrow sends several bytes, which may not all have
    // arrived yet: wait a tenth of a second for the rest of the sequence.
    if (n == 1 && key[0] == '\x1b') {
      raw.c_cc[VMIN] = 0;
      raw.c_cc[VTIME] = 1;
      if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
        while (ReadRetrying(key, sizeof key) > 0) {
        }
      }
    }
  }
  RestoreTerminal();
  console::Write("\n");
}

void RestoreTerminal() {
  if (!changed) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  changed = 0;
}

void Clear() {
  console::Write("\x1b[H\x1b[2J\x1b[3J");
  console::Flush();
}

}  // namespace console::platform
