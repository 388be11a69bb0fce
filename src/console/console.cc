#include "console/console.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/platform.h"

namespace console {
namespace {

platform::Facts facts;
std::FILE* out = stdout;

// Output collects here and goes to stdio in large pieces, when the buffer is
// full and wherever someone may be waiting for it: a call into stdio for each
// small piece of a report would cost more than making its bytes. The byte 0x82
// is rendered for the locale as a piece leaves, one scan for many texts.
char pending[1 << 16];
std::size_t used = 0;
char rendered[2 * sizeof pending];

// Input is read into our own buffer, never through stdio, so that we always
// know whether the next byte is already here or has to be waited for. In
// memory mode `next`/`end` point into the caller's bytes and nothing refills.
char buffer[4096];
const char* next = buffer;
const char* end = buffer;
bool from_memory = false;
bool ended = false;

[[noreturn]] void FailWrite() {
  const int error = errno;
  platform::RestoreTerminal();
  std::fprintf(stderr, "gammalune: erreur d'ecriture: %s\n",
               std::strerror(error));
  std::_Exit(1);
}

void Drain() {
  const char* bytes = pending;
  std::size_t size = used;
  used = 0;
  if (facts.utf8) {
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
  if (size && std::fwrite(bytes, 1, size, out) != size) FailWrite();
}

// Makes the next byte available; false once input has ended.
bool Fill() {
  if (next != end) return true;
  if (from_memory || ended) return false;
  Flush();  // about to wait: whatever was written must be seen first
  long n = platform::ReadInput(buffer, sizeof buffer);
  if (n <= 0) {
    ended = true;
    return false;
  }
  next = buffer;
  end = buffer + n;
  return true;
}

bool IsSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

void Start() {
  facts = platform::Start();
  // Our own buffer is stdio's only one.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
}

void UseMemory(std::string_view input, std::FILE* output, bool utf8) {
  facts = platform::Facts{false, false, utf8};
  out = output;
  used = 0;
  next = input.data();
  end = input.data() + input.size();
  from_memory = true;
  ended = false;
}

void Write(std::string_view text) {
  const char* bytes = text.data();
  std::size_t size = text.size();
  while (size > sizeof pending - used) {
    const std::size_t room = sizeof pending - used;
    std::memcpy(pending + used, bytes, room);
    used += room;
    bytes += room;
    size -= room;
    Drain();
  }
  if (size == 0) return;
  std::memcpy(pending + used, bytes, size);
  used += size;
}

void Flush() {
  Drain();
  if (std::fflush(out) != 0) FailWrite();
}

int PeekByte() {
  return Fill() ? static_cast<unsigned char>(*next) : EOF;
}

Read ReadNumber(std::int32_t& value) {
  // A question on a terminal stays in view while its answer is read.
  if (facts.output_is_terminal) Flush();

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
    if (*next++ == '\n') return;
  }
}

void Pause() {
  if (!facts.input_is_terminal) return;
  Flush();
  platform::Pause();
}

void Clear() {
  if (!facts.output_is_terminal) return;
  Flush();
  platform::Clear();
}

}  // namespace console
