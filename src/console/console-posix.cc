// The console on POSIX terminals. The shell has neither "pause" nor "cls", so
// both are done here. The clear writes
//   ESC [ H    cursor to the top-left corner
//   ESC [ 2 J  erase the screen (the scroll-back keeps what was there)
// and the pause takes one key press, whose bytes may be one of
//   ESC [ parameters final   arrows (ESC [ A), F5 (ESC [ 1 5 ~), Ctrl+Up
//                            (ESC [ 1 ; 5 A) and the like
//   ESC [ [ letter           F1 to F5 on the Linux console
//   ESC O letter             F1 to F4, arrows in application mode
//   ESC key                  Alt+key, Alt+Up being ESC ESC [ A
//   a UTF-8 character, or any other single byte.
#include <fcntl.h>
#include <langinfo.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/line_editing.h"
#include "console/platform.h"

namespace console::platform {
namespace {

// The terminal around the pause; the signal handlers read and write it.
struct PauseState {
  termios saved{};  // the settings before the pause changed them
  termios key{};    // the pause's: no line editing, no echo
  volatile sig_atomic_t holding = 0;    // the terminal may hold `key`
  volatile sig_atomic_t continued = 0;  // a stop ended since this was cleared
};

PauseState pause_state;

// The temporary file of a write under way, removed by a signal that ends the
// program in the middle of it.
char temporary_file[PATH_MAX];
volatile sig_atomic_t temporary_exists = 0;

// Signals whose default action does not end the program. Every other one
// that can be caught puts the terminal back first, then ends the program
// with its default action; SIGKILL cannot be caught.
constexpr int kHarmlessSignals[] = {SIGCHLD,  SIGCONT, SIGURG,
                                    SIGWINCH, SIGKILL, SIGSTOP};

// Signals that stop it: the shell has the terminal as it was while the
// program is stopped, and the pause takes it again once in the foreground.
constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// How long the bytes of one key may take to arrive after its first.
constexpr int kKeyGapMs = 100;

// What comes this soon after a key's bytes came with it: a paste, not a key.
constexpr int kBurstMs = 20;

// How often the pause, in the background, looks whether it is back in the
// foreground.
constexpr int kBackgroundLookMs = 100;

// A paste arrives in pieces: the typed-ahead bytes are taken until the
// terminal has been quiet this long.
constexpr int kQuietMs = 50;

// A key that comes this soon after the prompt was not pressed for it: a
// second Enter at human speed, a bounce. It is typed ahead.
constexpr int kDeliberateMs = 300;

constexpr int kEscape = 0x1b;

bool Listed(int sig, const int* list, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    if (list[i] == sig) return true;
  return false;
}

bool Ends(int sig) {
  return !Listed(sig, kHarmlessSignals, std::size(kHarmlessSignals)) &&
         !Listed(sig, kStopSignals, std::size(kStopSignals));
}

void SetAction(int sig, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  // No SA_RESTART: a read that a stop interrupted (SIGTTIN, for a read from
  // the background) must return, so that the pause sees the stop and takes
  // the terminal again, rather than read on with the shell's settings. Every
  // read, write and wait here goes on after EINTR.
  action.sa_flags = 0;
  (void)sigfillset(&action.sa_mask);  // no other handler runs in between
  // Fails only for a signal that cannot be caught, which keeps its action.
  (void)sigaction(sig, &action, nullptr);
}

// The terminal is ours to change only while our process group is in its
// foreground; from the background it belongs to the shell. Async-signal-safe.
bool InForeground() { return tcgetpgrp(STDIN_FILENO) == getpgrp(); }

// Removes the temporary file of a write under way and puts the terminal back,
// then dies of the same signal with its default action. Async-signal-safe:
// unlink, and RestoreTerminal calls only what a signal handler may call.
void OnEndingSignal(int sig) {
  if (temporary_exists) (void)unlink(temporary_file);  // nothing left to tell
  RestoreTerminal();
  SetAction(sig, SIG_DFL);
  (void)raise(sig);  // delivered as soon as the handler returns; cannot fail
}

// Stops with the terminal as it was; the pause sees `continued` afterwards.
void OnStop(int sig) {
  const int saved_errno = errno;
  RestoreTerminal();
  SetAction(sig, SIG_DFL);
  sigset_t stop;
  (void)sigemptyset(&stop);
  (void)sigaddset(&stop, sig);  // a valid signal: cannot fail
  (void)sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  (void)raise(sig);  // stops here until continued
  SetAction(sig, OnStop);
  pause_state.continued = 1;
  errno = saved_errno;
}

// Also after a SIGSTOP that the program never saw, and after `fg`.
void OnContinue(int) { pause_state.continued = 1; }

// Signals that the caller set to be ignored stay ignored.
void Catch(int sig, void (*handler)(int)) {
  struct sigaction old = {};
  if (sigaction(sig, nullptr, &old) != 0) return;  // reserved by the C library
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

// Whether `name` holds `part`, in any case.
bool NameHolds(const char* name, std::string_view part) {
  for (const char* at = name; *at; ++at) {
    std::size_t i = 0;
    while (i < part.size() && at[i] && Lower(at[i]) == part[i]) ++i;
    if (i == part.size()) return true;
  }
  return false;
}

// What a Latin locale's name or code set says: ISO-8859-15 ("@euro" too) or
// ISO-8859-1; UTF-8 for any other.
Encoding LatinOf(const char* name) {
  for (std::string_view part : {"8859-15", "885915", "@euro", "latin9"})
    if (NameHolds(name, part)) return Encoding::kLatin9;
  for (std::string_view part : {"8859-1", "88591", "latin1"})
    if (NameHolds(name, part)) return Encoding::kLatin1;
  return Encoding::kUtf8;
}

// The locale's encoding, for the report's bytes and for the other texts; for
// a locale that is named but not installed, what its name says, as the
// first of the variables that is set decides.
void LocaleEncoding(Facts& facts) {
  if (std::setlocale(LC_CTYPE, "")) {
    const char* codeset = nl_langinfo(CODESET);
    facts.utf8 = std::strcmp(codeset, "UTF-8") == 0;
    facts.text = LatinOf(codeset);
    return;
  }
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name && *name) {
      facts.utf8 = NamesUtf8(name);
      facts.text = facts.utf8 ? Encoding::kUtf8 : LatinOf(name);
      return;
    }
  }
}

// For a descriptor that another program left non-blocking.
void AwaitReady(int fd, short events) {
  pollfd ready{fd, events, 0};
  while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

// Writes all of `bytes` to `fd`, waiting while it is full; false on an error.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.remove_prefix(n);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      AwaitReady(fd, POLLOUT);
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000;
}

// Gives the terminal the pause's settings, also again after a stop.
void TakeTerminal() {
  pause_state.holding = 1;  // first: a signal in between puts it back
  while (tcsetattr(STDIN_FILENO, TCSANOW, &pause_state.key) != 0 &&
         errno == EINTR) {
  }
}

// Where the key whose bytes start `bytes` ends: one byte, one UTF-8
// character, or one escape sequence (see the top of this file). 0 when the
// bytes end before the key does and `more_may_come`; otherwise a key cut
// short ends with the bytes.
std::size_t KeyLength(const unsigned char* bytes, std::size_t size,
                      bool more_may_come) {
  const std::size_t cut = more_may_come ? 0 : size;
  std::size_t at = 0;
  if (bytes[0] == kEscape) {
    at = 1;
    if (at < size && bytes[at] == kEscape) ++at;  // Alt with an escape sequence
    if (at == size) return cut;
    if (bytes[at] == '[') {
      if (++at == size) return cut;
      if (bytes[at] == '[') return at + 2 <= size ? at + 2 : cut;
      while (at < size && bytes[at] >= 0x20 && bytes[at] <= 0x3f) ++at;
      if (at == size) return cut;
      // A byte that cannot end the sequence is not part of it.
      return bytes[at] >= 0x40 && bytes[at] <= 0x7e ? at + 1 : at;
    }
    if (bytes[at] == 'O') return at + 2 <= size ? at + 2 : cut;
    // Alt+key: the rest is that key's character.
  }
  const int lead = bytes[at];
  const std::size_t end = at + 1 +
                          (lead >= 0xf0   ? 3
                           : lead >= 0xe0 ? 2
                           : lead >= 0xc0 ? 1
                                          : 0);
  for (++at; at < end; ++at) {
    if (at == size) return cut;
    if ((bytes[at] & 0xc0) != 0x80) return at;
  }
  return end;
}

enum class Take { kQuiet, kGot, kInterrupted, kEnded, kReadFailed, kNoMemory };

// Waits up to `timeout_ms` (-1: as long as it takes) for input, and appends
// to `held` what standard input has then.
Take TakeSome(Bytes& held, int timeout_ms) {
  pollfd ready{STDIN_FILENO, POLLIN, 0};
  const int polled = poll(&ready, 1, timeout_ms);
  if (polled < 0)
    return errno == EINTR ? Take::kInterrupted : Take::kReadFailed;
  if (polled == 0) return Take::kQuiet;
  if (!Reserve(held, 4096)) return Take::kNoMemory;
  const ssize_t n =
      read(STDIN_FILENO, held.data + held.size, held.capacity - held.size);
  if (n == 0) return Take::kEnded;
  if (n > 0) {
    held.size += n;
    return Take::kGot;
  }
  return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK
             ? Take::kInterrupted
             : Take::kReadFailed;
}

// Appends to `held` what standard input has, until nothing more comes within
// `quiet_ms`; 0 takes only what is already there.
Take TakeWhileComing(Bytes& held, int quiet_ms) {
  for (;;) {
    const Take take = TakeSome(held, quiet_ms);
    if (take != Take::kGot && take != Take::kInterrupted) return take;
  }
}

// Appends to `held` what standard input has until the moment `deadline_ms`,
// however many bytes come meanwhile; kInterrupted when a signal came first.
Take TakeUntil(Bytes& held, long deadline_ms) {
  for (;;) {
    const long left = deadline_ms - NowMs();
    if (left <= 0) return Take::kQuiet;
    const Take take = TakeSome(held, static_cast<int>(left));
    if (take != Take::kGot) return take;
  }
}

// The pause's status after a take: done unless the take failed.
Status StatusOf(Take take) {
  return take == Take::kReadFailed ? Status::kReadFailed
         : take == Take::kNoMemory ? Status::kNoMemory
                                   : Status::kDone;
}

// The bytes from `key_at` on are the first to come once a key counts. One
// key alone is the key, and goes; more than one key's bytes at once, or
// within kBurstMs, are a paste, and stay in `held` whole.
Status TakeKey(Bytes& held, std::size_t key_at) {
  auto here = [&] {
    return reinterpret_cast<const unsigned char*>(held.data + key_at);
  };
  std::size_t length;
  while ((length = KeyLength(here(), held.size - key_at, true)) == 0) {
    const Take take = TakeSome(held, kKeyGapMs);
    if (take == Take::kQuiet || take == Take::kEnded) {
      length = KeyLength(here(), held.size - key_at, false);
      break;
    }
    if (StatusOf(take) != Status::kDone) return StatusOf(take);
  }
  Take take = Take::kInterrupted;
  while (held.size - key_at == length && take == Take::kInterrupted)
    take = TakeSome(held, kBurstMs);
  if (StatusOf(take) != Status::kDone) return StatusOf(take);
  if (held.size - key_at == length) held.size = key_at;
  return Status::kDone;
}

// Waits for the key: what comes `kDeliberateMs` or more after the prompt,
// counted from the moment it showed, whatever came before; what comes before
// is typed ahead.
Status AwaitKey(std::string_view prompt, Bytes& held) {
  long shown_ms = NowMs();
  for (;;) {
    // Back in the foreground: after `fg` (SIGCONT), and also once the shell
    // gives a job that `bg` left running the terminal again, which bash
    // does without a signal.
    if (pause_state.continued || (!pause_state.holding && InForeground())) {
      pause_state.continued = 0;
      if (InForeground()) {  // `fg`: the terminal again, and the prompt
        TakeTerminal();
        if (!WriteOutput("\n") || !WriteOutput(prompt))
          return Status::kWriteFailed;
        shown_ms = NowMs();
      } else {  // `bg`, or continued behind the shell: touch nothing
        pause_state.holding = 0;
      }
    }
    const long deadline_ms = shown_ms + kDeliberateMs;
    Take take;
    if (NowMs() < deadline_ms) {
      take = TakeUntil(held, deadline_ms);
      if (take == Take::kQuiet || take == Take::kInterrupted) continue;
      return StatusOf(take);  // the next question meets the end, or failed
    }
    const std::size_t key_at = held.size;
    take = TakeSome(held, pause_state.holding ? -1 : kBackgroundLookMs);
    if (take == Take::kGot) return TakeKey(held, key_at);
    if (take != Take::kInterrupted && take != Take::kQuiet)
      return StatusOf(take);
  }
}

// The editing characters of a terminal in line mode; none when it was not.
LineKeys KeysOf(const termios& settings) {
  LineKeys keys;
  if (!(settings.c_lflag & ICANON)) return keys;
  auto key = [&](int index) {
    const cc_t c = settings.c_cc[index];
    return c == _POSIX_VDISABLE ? -1 : c;
  };
  keys.erase = key(VERASE);
  keys.kill = key(VKILL);
  if (settings.c_lflag & IEXTEN) keys.word_erase = key(VWERASE);
  keys.end_of_input = key(VEOF);
  // Linux keeps an end of input typed in line mode as a 0 byte, which is
  // what the pause reads of a Ctrl-D typed before it took the terminal.
  keys.end_of_input_too = keys.end_of_input >= 0 ? 0 : -1;
  keys.utf8 = (settings.c_iflag & IUTF8) != 0;
  return keys;
}

}  // namespace

Facts Start() {
  Facts facts;
  facts.input_is_terminal = isatty(STDIN_FILENO);
  facts.output_is_terminal = isatty(STDOUT_FILENO);
  const char* term = std::getenv("TERM");
  facts.can_clear = !(term && std::strcmp(term, "dumb") == 0);
  LocaleEncoding(facts);
  // Only the pause changes the terminal, and it runs only when both sides
  // are terminals: a piped run has nothing to put back, nor a signal to take.
  if (facts.input_is_terminal && facts.output_is_terminal) {
    for (int sig = 1; sig <= SIGRTMAX; ++sig)
      if (Ends(sig)) Catch(sig, OnEndingSignal);
    for (int sig : kStopSignals) Catch(sig, OnStop);
    // Even where the caller ignores SIGCONT: ignoring it keeps nothing
    // from going on, and the pause must know it did.
    SetAction(SIGCONT, OnContinue);
  }
  return facts;
}

const char* Reason(int error) {
  std::setlocale(LC_MESSAGES, "");
  return std::strerror(error);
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
  return WriteAll(STDOUT_FILENO, bytes);
}

void WriteError(std::string_view line) {
  (void)WriteAll(STDERR_FILENO, line);  // nowhere left to report a failure
}

// SIGPIPE ends the program where the reader went away; EPIPE comes only when
// the caller ignores it, and is then an error like any other.
bool ReaderGone(int) { return false; }

void Arguments(int&, char**&) {}

bool WriteBinaryOutput(std::string_view bytes) { return WriteOutput(bytes); }

namespace {

// Where a write through `path` lands: `path` itself, or for a symlink the
// file its chain of links ends at, so that the link stays a link. Written to
// `out`; false (errno set) when the chain is too long or broken by an error.
bool FollowLinks(const char* path, char (&out)[PATH_MAX]) {
  if (std::strlen(path) >= sizeof out) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::strcpy(out, path);
  for (int hops = 0; hops < 40; ++hops) {
    struct stat link {};
    if (lstat(out, &link) != 0) return errno == ENOENT;  // to be made
    if (!S_ISLNK(link.st_mode)) return true;
    char target[PATH_MAX];
    const ssize_t n = readlink(out, target, sizeof target - 1);
    if (n < 0) return false;
    target[n] = '\0';
    // A relative link is read from the folder that holds the link.
    char* slash = std::strrchr(out, '/');
    const std::size_t folder = target[0] != '/' && slash ? slash + 1 - out : 0;
    if (folder + n >= sizeof out) {
      errno = ENAMETOOLONG;
      return false;
    }
    std::memcpy(out + folder, target, n + 1);
  }
  errno = ELOOP;
  return false;
}

// Writes into what is already there: a device, a FIFO, a terminal, as cp
// does. Only a regular file is truncated, when `truncate` says so.
bool WriteInPlace(const char* path, std::string_view bytes, bool truncate) {
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (truncate ? O_TRUNC : 0);
  int fd;
  while ((fd = open(path, flags)) < 0 && errno == EINTR) {
  }
  if (fd < 0) return false;
  bool written = WriteAll(fd, bytes);
  const int error = errno;
  if (close(fd) != 0 && written && errno != EINTR) return false;
  errno = error;
  return written;
}

// A regular file or none: a new file beside it, renamed over it once whole.
bool ReplaceWhole(const char* path, const struct stat* older,
                  std::string_view bytes) {
  // A short name of our own in the same folder: the file's own name may
  // already be as long as the file system allows.
  const char* slash = std::strrchr(path, '/');
  const int folder = slash ? static_cast<int>(slash + 1 - path) : 0;
  const int size = std::snprintf(temporary_file, sizeof temporary_file,
                                 "%.*s.gammalune-XXXXXX", folder, path);
  if (size < 0 || static_cast<std::size_t>(size) >= sizeof temporary_file) {
    errno = ENAMETOOLONG;
    return false;
  }
  const int fd = mkostemp(temporary_file, O_CLOEXEC);
  if (fd < 0) return false;
  temporary_exists = 1;
  // mkstemp makes the file private: it takes the older file's permissions,
  // or those of any new file.
  mode_t mode;
  if (older) {
    mode = older->st_mode & 07777;
    if (fchown(fd, older->st_uid, older->st_gid) != 0) {
      // Only root may give a file away; the bits stay the older file's.
    }
  } else {
    const mode_t mask = umask(0);
    (void)umask(mask);  // puts back the mask read; umask cannot fail
    mode = 0666 & ~mask;
  }
  bool written = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  int error = errno;
  if (close(fd) != 0 && written && errno != EINTR) {
    written = false;
    error = errno;
  }
  if (written) {
    if (rename(temporary_file, path) == 0) {
      temporary_exists = 0;
      return true;
    }
    error = errno;
  }
  // The write's own failure is the one to report; a file left behind by a
  // failed unlink has a name of ours.
  (void)unlink(temporary_file);
  temporary_exists = 0;
  errno = error;
  return false;
}

}  // namespace

bool WriteFileWhole(const char* path, std::string_view bytes) {
  // A signal that ends the program mid-write removes the temporary file
  // first; a file too large fails the write instead of killing the program.
  struct sigaction older_actions[NSIG] = {};
  bool saved[NSIG] = {};
  for (int sig = 1; sig <= SIGRTMAX && sig < NSIG; ++sig) {
    saved[sig] = sigaction(sig, nullptr, &older_actions[sig]) == 0;
    if (!saved[sig]) continue;  // reserved by the C library
    if (sig == SIGXFSZ) {
      SetAction(sig, SIG_IGN);
    } else if (Ends(sig) && older_actions[sig].sa_handler != SIG_IGN &&
               older_actions[sig].sa_handler != OnEndingSignal) {
      SetAction(sig, OnEndingSignal);
    }
  }
  bool written = false;
  char target[PATH_MAX];
  struct stat st {
  }, at_target{};
  if (stat(path, &st) != 0) {
    // Nothing there, or a symlink to nothing: the file is made.
    written = errno == ENOENT && FollowLinks(path, target) &&
              ReplaceWhole(target, nullptr, bytes);
  } else if (S_ISDIR(st.st_mode)) {
    errno = EISDIR;
  } else if (!S_ISREG(st.st_mode)) {
    written = WriteInPlace(path, bytes, false);
  } else if (FollowLinks(path, target) && stat(target, &at_target) == 0 &&
             at_target.st_dev == st.st_dev && at_target.st_ino == st.st_ino) {
    written = ReplaceWhole(target, &st, bytes);
  } else {
    // A file reached through a link that names no path (/dev/stdout on a
    // file, /proc/N/fd/M): written where it is, from its start.
    written = WriteInPlace(path, bytes, true);
  }
  const int error = errno;
  for (int sig = 1; sig <= SIGRTMAX && sig < NSIG; ++sig)
    if (saved[sig]) sigaction(sig, &older_actions[sig], nullptr);
  errno = error;
  return written;
}

Status Pause(std::string_view prompt, Bytes& held, bool& echoes,
             bool& input_ends) {
  echoes = false;
  input_ends = false;
  if (tcgetattr(STDIN_FILENO, &pause_state.saved) != 0) return Status::kDone;
  echoes = (pause_state.saved.c_lflag & ECHO) != 0;
  pause_state.key = pause_state.saved;
  // Only line editing and echo go: Ctrl-C must still interrupt, and output
  // processing stays as it was.
  pause_state.key.c_lflag &= ~(ICANON | ECHO);
  pause_state.key.c_cc[VMIN] = 1;
  pause_state.key.c_cc[VTIME] = 0;
  // The terminal changes before the prompt shows, so that no key pressed after
  // it is echoed or waits for Enter; what came before it stays input.
  TakeTerminal();
  const std::size_t typed_from = held.size;
  const Take ahead = TakeWhileComing(held, kQuietMs);
  if (StatusOf(ahead) != Status::kDone) return StatusOf(ahead);
  // A stop since the last pause, at a question or just now: the prompt shows
  // once all the same, with the terminal taken again.
  if (pause_state.continued) {
    pause_state.continued = 0;
    if (InForeground()) TakeTerminal();
  }
  if (!WriteOutput(prompt)) return Status::kWriteFailed;
  if (ahead != Take::kEnded) {
    const Status waited = AwaitKey(prompt, held);
    if (waited != Status::kDone) return waited;
  }
  RestoreTerminal();
  // What was typed meanwhile reached us unedited.
  input_ends = EditAsTyped(held, typed_from, KeysOf(pause_state.saved));
  return WriteOutput("\n") ? Status::kDone : Status::kWriteFailed;
}

void RestoreTerminal() {
  if (!pause_state.holding) return;
  pause_state.holding = 0;
  if (!InForeground()) return;
  while (tcsetattr(STDIN_FILENO, TCSANOW, &pause_state.saved) != 0 &&
         errno == EINTR) {
  }
}

bool Clear() { return WriteOutput("\x1b[H\x1b[2J"); }

}  // namespace console::platform
