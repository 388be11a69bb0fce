#include "console/console.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/platform.h"

namespace console {
namespace {

platform::Facts facts;
std::FILE* out = stdout;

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

void Put(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
    FailWrite();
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
  // Output is flushed by hand wherever someone may be waiting for it.
  static char out_buffer[1 << 16];
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
}

void UseMemory(std::string_view input, std::FILE* output, bool utf8) {
  facts = platform::Facts{false, false, utf8};
  out = output;
  next = input.data();
  end = input.data() + input.size();
  from_memory = true;
  ended = false;
}

void Write(std::string_view text) {
  if (!facts.utf8) return Put(text);
  for (auto cut = text.find('\x82'); cut != text.npos; cut = text.find('\x82')) {
    Put(text.substr(0, cut));
    Put("\xc3\xa9");
    text.remove_prefix(cut + 1);
  }
  Put(text);
}

void Flush() {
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
