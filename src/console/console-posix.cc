// The console on POSIX terminals. The shell has neither "pause" nor "cls", so
// both are done here. The clear writes
//   ESC [ H    cursor to the top-left corner
//   ESC [ 2 J  erase the screen
//   ESC [ 3 J  erase the scrollback too (what `clear` writes for xterm)
// and the pause takes one key press, whose bytes may be one of
//   ESC [ parameters final   arrows (ESC [ A), F5 (ESC [ 1 5 ~) and the like
//   ESC [ [ letter           F1 to F5 on the Linux console
//   ESC O letter             F1 to F4, arrows in application mode
//   ESC key                  Alt+key
//   a UTF-8 character, or any other single byte.
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "console/platform.h"

namespace console::platform {
namespace {

// The terminal around the pause; the signal handlers read and write it.
struct PauseState {
  termios saved{};  // the settings before the pause changed them
  termios key{};    // the pause's: no line editing, no echo
  volatile sig_atomic_t changed = 0;    // the terminal may hold `key`
  volatile sig_atomic_t continued = 0;  // a stop ended since this was cleared
};

PauseState pause_state;

// Signals whose default action ends the program: the terminal goes back as it
// was, then the program dies of the same signal.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGPIPE,
                                  SIGALRM, SIGTERM, SIGUSR1,   SIGUSR2,
                                  SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};

// Signals that stop it: the shell has the terminal as it was while the
// program is stopped, and the pause takes it again once continued.
constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// How long the bytes of one key may take to arrive after its first.
constexpr int kKeyGapMs = 100;

constexpr int kEscape = 0x1b;

void SetAction(int sig, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;  // a read or write under way goes on after it
  sigemptyset(&action.sa_mask);
  for (int s : kEndingSignals) sigaddset(&action.sa_mask, s);
  for (int s : kStopSignals) sigaddset(&action.sa_mask, s);
  sigaction(sig, &action, nullptr);
}

void PutTerminalBack() {
  if (pause_state.changed) tcsetattr(STDIN_FILENO, TCSANOW, &pause_state.saved);
}

// Puts the terminal back, then dies of the same signal with its default action.
void OnEndingSignal(int sig) {
  PutTerminalBack();
  SetAction(sig, SIG_DFL);
  raise(sig);  // delivered as soon as the handler returns
}

// Stops with the terminal as it was; the pause sees `continued` afterwards.
void OnStop(int sig) {
  const int saved_errno = errno;
  PutTerminalBack();
  SetAction(sig, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, sig);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(sig);  // stops here until continued
  SetAction(sig, OnStop);
  pause_state.continued = 1;
  errno = saved_errno;
}

// Signals that the caller set to be ignored stay ignored.
void Catch(int sig, void (*handler)(int)) {
  struct sigaction old = {};
  sigaction(sig, nullptr, &old);
  if (old.sa_handler != SIG_IGN) SetAction(sig, handler);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Whether a locale's name says UTF-8: "UTF-8" or "utf8", in any case.
bool NamesUtf8(const char* name) {
  for (const char* at = name; *at; ++at) {
    if (Lower(at[0]) == 'u' && Lower(at[1]) == 't' && Lower(at[2]) == 'f') {
      const char* digit = at[3] == '-' ? at + 4 : at + 3;
      if (*digit == '8') return true;
    }
  }
  return false;
}

// The locale's encoding; for a locale that is named but not installed, what
// its name says, as the first of the variables that is set decides.
bool IsUtf8Locale() {
  if (std::setlocale(LC_CTYPE, ""))
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name && *name) return NamesUtf8(name);
  }
  return false;
}

// For a descriptor that another program left non-blocking.
void AwaitReady(int fd, short events) {
  pollfd ready{fd, events, 0};
  while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

// Gives the terminal the pause's settings, also again after a stop.
void TakeTerminal() {
  pause_state.changed = 1;  // first: a signal in between puts it back
  while (tcsetattr(STDIN_FILENO, TCSANOW, &pause_state.key) != 0 &&
         errno == EINTR) {
  }
}

// The next byte typed within `timeout_ms`, or -1.
int NextByte(int timeout_ms) {
  pollfd ready{STDIN_FILENO, POLLIN, 0};
  if (poll(&ready, 1, timeout_ms) <= 0) return -1;
  unsigned char c;
  return read(STDIN_FILENO, &c, 1) == 1 ? c : -1;
}

// How many bytes follow `lead` in a UTF-8 character.
int Trailing(int lead) {
  return lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
}

// Reads the rest of the key whose first byte is `first`, waiting a little for
// each byte. Returns a byte read that proves not to belong to the key, or -1.
int RestOfKey(int first) {
  if (first == kEscape) {
    int c = NextByte(kKeyGapMs);
    if (c == kEscape) c = NextByte(kKeyGapMs);  // Alt with an escape sequence
    if (c == '[') {
      c = NextByte(kKeyGapMs);
      if (c == '[') {
        NextByte(kKeyGapMs);
        return -1;
      }
      while (c >= 0x20 && c <= 0x3f) c = NextByte(kKeyGapMs);
      return c >= 0x40 && c <= 0x7e ? -1 : c;
    }
    if (c == 'O') {
      NextByte(kKeyGapMs);
      return -1;
    }
    if (c < 0) return -1;  // Escape alone
    first = c;             // Alt+key: the rest is that key's
  }
  for (int n = Trailing(first); n > 0; --n) {
    const int c = NextByte(kKeyGapMs);
    if (c < 0) return -1;
    if ((c & 0xc0) != 0x80) return c;
  }
  return -1;
}

// Moves whatever standard input already holds into `keep`, without waiting.
std::size_t TakeTypedAhead(std::span<char> keep) {
  std::size_t kept = 0;
  pollfd ready{STDIN_FILENO, POLLIN, 0};
  while (kept < keep.size() && poll(&ready, 1, 0) > 0) {
    const ssize_t n =
        read(STDIN_FILENO, keep.data() + kept, keep.size() - kept);
    if (n <= 0) break;
    kept += n;
  }
  return kept;
}

}  // namespace

Facts Start() {
  Facts facts;
  facts.input_is_terminal = isatty(STDIN_FILENO);
  facts.output_is_terminal = isatty(STDOUT_FILENO);
  const char* term = std::getenv("TERM");
  facts.can_clear = !(term && std::strcmp(term, "dumb") == 0);
  facts.utf8 = IsUtf8Locale();
  for (int sig : kEndingSignals) Catch(sig, OnEndingSignal);
  for (int sig : kStopSignals) Catch(sig, OnStop);
  return facts;
}

long ReadInput(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, size);
    if (n >= 0) return n;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      AwaitReady(STDIN_FILENO, POLLIN);
    } else if (errno != EINTR) {
      return -1;
    }
  }
}

bool WriteOutput(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.remove_prefix(n);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      AwaitReady(STDOUT_FILENO, POLLOUT);
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

Status Pause(std::string_view prompt, std::span<char> keep, std::size_t& kept) {
  kept = 0;
  if (tcgetattr(STDIN_FILENO, &pause_state.saved) != 0) return Status::kDone;
  pause_state.key = pause_state.saved;
  // Only line editing and echo go: Ctrl-C must still interrupt, and output
  // processing stays as it was.
  pause_state.key.c_lflag &= ~(ICANON | ECHO);
  pause_state.key.c_cc[VMIN] = 1;
  pause_state.key.c_cc[VTIME] = 0;
  pause_state.continued = 0;
  // The terminal changes before the prompt shows, so that no key pressed after
  // it is echoed or waits for Enter; what came before it stays input.
  TakeTerminal();
  kept = TakeTypedAhead(keep);
  if (!WriteOutput(prompt)) return Status::kWriteFailed;

  int first = -1;
  while (first < 0) {
    if (pause_state.continued) {  // back from Ctrl-Z: the prompt again
      pause_state.continued = 0;
      TakeTerminal();
      if (!WriteOutput("\n") || !WriteOutput(prompt))
        return Status::kWriteFailed;
    }
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    if (poll(&ready, 1, -1) < 0) {
      if (errno == EINTR) continue;
      return Status::kReadFailed;
    }
    unsigned char c;
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n == 0) break;  // the next question meets the end of input
    if (n == 1) {
      first = c;
    } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
      return Status::kReadFailed;
    }
  }
  if (first >= 0) {
    const int extra = RestOfKey(first);
    if (extra >= 0 && kept < keep.size())
      keep[kept++] = static_cast<char>(extra);
  }
  RestoreTerminal();
  return WriteOutput("\n") ? Status::kDone : Status::kWriteFailed;
}

void RestoreTerminal() {
  if (!pause_state.changed) return;
  while (tcsetattr(STDIN_FILENO, TCSANOW, &pause_state.saved) != 0 &&
         errno == EINTR) {
  }
  pause_state.changed = 0;
}

bool Clear() { return WriteOutput("\x1b[H\x1b[2J\x1b[3J"); }

}  // namespace console::platform
