#include "console/console.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/platform.h"

namespace console {
namespace {

// The pause's prompt; the platform shows it where it has no prompt of its own.
constexpr std::string_view kPausePrompt =
    "Appuyez sur une touche pour continuer...";

// Output collects in `pending` and goes out in large pieces, when the buffer
// is full and wherever someone may be waiting for it: a write for each small
// piece of a report would cost more than making its bytes. The byte 0x82 is
// rendered for the locale as a piece leaves, one scan for many texts.
char pending[1 << 16];
char rendered[2 * sizeof pending];

// Input is read into our own buffer, never through stdio, so that we always
// know whether the next byte is already here or has to be waited for. It has
// room for a line and for what is typed ahead of the pause.
char received[1 << 14];

struct Output {
  std::size_t used = 0;         // bytes held in `pending`
  std::FILE* memory = nullptr;  // in memory mode, where output goes instead
  bool utf8 = false;            // render 0x82 as UTF-8
};

struct Input {
  const char* next = received;  // the next byte to take
  const char* end = received;   // one past the last byte at hand
  bool from_memory = false;     // the bytes are the caller's: nothing refills
  bool ended = false;           // the end of input has been read
};

struct Sides {
  bool interactive = false;  // input and output are both terminals: pause
  bool clears = false;       // interactive, and the terminal takes the clear
  bool output_is_terminal = false;  // show each question before its read
};

Output output;
Input input;
Sides sides;

[[noreturn]] void Fail(const char* what, int error) {
  platform::RestoreTerminal();
  std::fprintf(stderr, "gammalune: %s: %s\n", what, std::strerror(error));
  std::_Exit(1);
}

[[noreturn]] void FailWrite() { Fail("erreur d'ecriture", errno); }
[[noreturn]] void FailRead() { Fail("erreur de lecture", errno); }

void Drain() {
  const char* bytes = pending;
  std::size_t size = output.used;
  output.used = 0;
  if (output.utf8) {
    char* to = rendered;
    for (const char *from = pending, *stop = pending + size; from != stop;) {
      const void* found = std::memchr(from, '\x82', stop - from);
      const char* cut = found ? static_cast<const char*>(found) : stop;
      to = std::copy(from, cut, to);
      if (cut == stop) break;
      *to++ = '\xc3';
      *to++ = '\xa9';
      from = cut + 1;
    }
    bytes = rendered;
    size = to - rendered;
  }
  if (size == 0) return;
  const bool written = output.memory
                           ? std::fwrite(bytes, 1, size, output.memory) == size
                           : platform::WriteOutput({bytes, size});
  if (!written) FailWrite();
}

// Makes the next byte available; false once input has ended.
bool Fill() {
  if (input.next != input.end) return true;
  if (input.from_memory || input.ended) return false;
  Flush();  // about to wait: whatever was written must be seen first
  const long n = platform::ReadInput(received, sizeof received);
  if (n < 0) FailRead();
  if (n == 0) {
    input.ended = true;
    return false;
  }
  input.next = received;
  input.end = received + n;
  return true;
}

bool IsSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

void Start() {
  const platform::Facts facts = platform::Start();
  output = Output{0, nullptr, facts.utf8};
  input = Input{};
  sides.interactive = facts.input_is_terminal && facts.output_is_terminal;
  sides.clears = sides.interactive && facts.can_clear;
  sides.output_is_terminal = facts.output_is_terminal;
}

void UseMemory(std::string_view text, std::FILE* memory, bool utf8) {
  output = Output{0, memory, utf8};
  input = Input{text.data(), text.data() + text.size(), true, false};
  sides = Sides{};
}

void Write(std::string_view text) {
  const char* bytes = text.data();
  std::size_t size = text.size();
  while (size > sizeof pending - output.used) {
    const std::size_t room = sizeof pending - output.used;
    std::memcpy(pending + output.used, bytes, room);
    output.used += room;
    bytes += room;
    size -= room;
    Drain();
  }
  if (size == 0) return;
  std::memcpy(pending + output.used, bytes, size);
  output.used += size;
}

void Flush() {
  Drain();
  if (output.memory && std::fflush(output.memory) != 0) FailWrite();
}

int PeekByte() {
  return Fill() ? static_cast<unsigned char>(*input.next) : EOF;
}

Read ReadNumber(std::int32_t& value) {
  // A question on a terminal stays in view while its answer is read.
  if (sides.output_is_terminal) Flush();

  const char*& next = input.next;
  while (PeekByte() != EOF && IsSpace(*next)) ++next;
  if (PeekByte() == EOF) return Read::kEndOfInput;

  bool negative = false;
  if (*next == '+' || *next == '-') {
    negative = *next == '-';
    ++next;
    if (PeekByte() == EOF) return Read::kEndOfInput;
  }
  if (!IsDigit(*next)) return Read::kNoNumber;

  // The magnitude stops growing just past what 32 bits can hold.
  constexpr std::int64_t kCap = std::int64_t{INT32_MAX} + 1;
  std::int64_t magnitude = 0;
  while (PeekByte() != EOF && IsDigit(*next)) {
    magnitude = magnitude * 10 + (*next - '0');
    if (magnitude > kCap) magnitude = kCap;
    ++next;
  }
  value = negative ? static_cast<std::int32_t>(-magnitude)
                   : static_cast<std::int32_t>(magnitude == kCap ? INT32_MAX
                                                                 : magnitude);
  return Read::kNumber;
}

void SkipLine() {
  while (PeekByte() != EOF) {
    const char c = *input.next++;
    if (c == '\n' || c == '\r') return;
  }
}

void Pause() {
  if (!sides.interactive) return;
  Flush();
  // What is typed ahead of the prompt joins the bytes not yet taken, after
  // them; both move to the front of the buffer to leave it the most room.
  const std::size_t unread = input.end - input.next;
  std::memmove(received, input.next, unread);
  input.next = received;
  input.end = received + unread;
  std::size_t kept = 0;
  const platform::Status status = platform::Pause(
      kPausePrompt, {received + unread, sizeof received - unread}, kept);
  if (status == platform::Status::kWriteFailed) FailWrite();
  if (status == platform::Status::kReadFailed) FailRead();
  input.end += kept;
}

void Clear() {
  if (!sides.clears) return;
  Flush();
  if (!platform::Clear()) FailWrite();
}

}  // namespace console
