#include "console/console.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/bytes.h"
#include "console/platform.h"

namespace console {
namespace {

// The pause's prompt; the platform shows it where it has no prompt of its own.
constexpr std::string_view kPausePrompt =
    "Appuyez sur une touche pour continuer...";

// Output collects in `pending` and goes out in large pieces, when the buffer
// is full and wherever someone may be waiting for it: a write for each small
// piece of a report would cost more than making its bytes. The bytes 0x82,
// 0x8A and 0xF8 are rendered for the locale as a text comes in, so `pending`
// holds the bytes as they leave.
struct Output {
  char pending[1 << 16];
  std::size_t used = 0;         // bytes held in `pending`
  std::FILE* memory = nullptr;  // in memory mode, where output goes instead
  Bytes* recording = nullptr;   // where output goes instead while recorded
  bool utf8 = false;            // render 0x82, 0x8A and 0xF8 as UTF-8
  platform::Encoding text = platform::Encoding::kUtf8;  // WriteText, Complain
  bool line_open = false;  // what went out last does not end a line
};

// Input is read into our own buffer, never through stdio, so that we always
// know whether the next byte is already here or has to be waited for. It
// grows to hold whatever the pause takes in, a paste of any size.
struct Input {
  Bytes bytes;           // bytes.data[next] on are not yet taken
  std::size_t next = 0;  // the next byte to take
  // The bytes from `shown` to `hidden_end` were held over the pause and never
  // seen on the screen (typed with echo off, or cleared away since): each
  // answer taken from them is echoed.
  std::size_t shown = 0;
  std::size_t hidden_end = 0;
  bool from_memory = false;  // memory mode: the bytes given are all there is
  bool started = false;      // the first bytes have come (a byte-order mark)
  bool ended = false;        // the end of input has been read
};

struct Sides {
  bool interactive = false;  // input and output are both terminals: pause
  bool clears = false;       // interactive, and the terminal takes the clear
  bool output_is_terminal = false;  // show each question before its read
  bool input_is_terminal = false;   // a person ends each answer with Enter
};

Output output;
Input input;
Sides sides;

[[noreturn]] void Fail(const char* what, int error) {
  platform::RestoreTerminal();
  // A question or the pause's prompt may be open on the screen.
  // A failure of this line end would only repeat the one reported below.
  if (sides.output_is_terminal && output.line_open)
    (void)platform::WriteOutput("\n");
  Complain("%s: %s", what, platform::Reason(error));
  std::_Exit(kFailedStatus);
}

[[noreturn]] void FailWrite() {
  if (platform::ReaderGone(errno)) {  // nobody is left to read a complaint
    platform::RestoreTerminal();
    std::_Exit(kFailedStatus);
  }
  Fail("erreur d'écriture", errno);
}
[[noreturn]] void FailRead() { Fail("erreur de lecture", errno); }
[[noreturn]] void FailMemory() { Fail("mémoire épuisée", ENOMEM); }

// Writes `bytes` as they are, past the buffer and its rendering.
void WriteRaw(std::string_view bytes) {
  if (bytes.empty()) return;
  if (!platform::WriteOutput(bytes)) FailWrite();
  output.line_open = bytes.back() != '\n';
}

void Drain() {
  const std::size_t size = output.used;
  output.used = 0;
  if (size == 0) return;
  if (output.memory) {
    if (std::fwrite(output.pending, 1, size, output.memory) != size)
      FailWrite();
    return;
  }
  WriteRaw({output.pending, size});
}

// The bytes of the code page that texts may hold beyond ASCII, as UTF-8; empty
// for any other byte.
std::string_view RenderedAs(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0x82:
      return "\xc3\xa9";  // é
    case 0x8a:
      return "\xc3\xa8";  // è
    case 0xf8:
      return "\xc2\xb0";  // °
  }
  return {};
}

// The byte of a Latin-1 or Latin-9 locale for the character U+0080 to U+FFFF
// `code`, or 0 where it has none.
unsigned char LatinByte(unsigned code, platform::Encoding encoding) {
  // Latin-9 trades eight of Latin-1's signs for these letters and the euro.
  constexpr struct {
    unsigned code;
    unsigned char byte;
  } kLatin9[] = {{0x20ac, 0xa4}, {0x160, 0xa6}, {0x161, 0xa8}, {0x17d, 0xb4},
                 {0x17e, 0xb8},  {0x152, 0xbc}, {0x153, 0xbd}, {0x178, 0xbe}};
  if (encoding == platform::Encoding::kLatin9) {
    for (const auto& letter : kLatin9) {
      if (letter.code == code) return letter.byte;
      if (letter.byte == code) return 0;  // a sign that Latin-9 lacks
    }
  }
  return code >= 0xa0 && code <= 0xff ? static_cast<unsigned char>(code) : 0;
}

// What stands for a character that the locale's bytes lack.
std::string_view LatinFallback(unsigned code) {
  switch (code) {
    case 0x266f:  // ♯
      return "#";
    case 0x266d:  // ♭
      return "b";
    case 0x152:  // Œ
      return "OE";
    case 0x153:  // œ
      return "oe";
    case 0x2019:  // ’
      return "'";
  }
  return "?";
}

// Writes `text`, UTF-8, through `write` in a Latin locale's bytes: each whole
// character of two or three bytes as its byte or its stand-in; any other
// byte as it is (an argument typed in the locale's own bytes).
template <typename Writer>
void WriteLatin(std::string_view text, platform::Encoding encoding,
                Writer write) {
  while (!text.empty()) {
    std::size_t plain = 0;
    while (plain < text.size() &&
           static_cast<unsigned char>(text[plain]) < 0x80)
      ++plain;
    write({text.data(), plain});
    text.remove_prefix(plain);
    if (text.empty()) return;
    const unsigned char lead = text[0];
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                                                              : 1;
    bool whole = length > 1 && length <= text.size();
    unsigned code = lead & (length == 2 ? 0x1f : 0x0f);
    for (std::size_t i = 1; whole && i < length; ++i) {
      whole = (text[i] & 0xc0) == 0x80;
      code = code << 6 | (text[i] & 0x3f);
    }
    if (!whole) {
      write({text.data(), 1});
      text.remove_prefix(1);
      continue;
    }
    const char byte = static_cast<char>(LatinByte(code, encoding));
    write(byte ? std::string_view(&byte, 1) : LatinFallback(code));
    text.remove_prefix(length);
  }
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Echoes the held bytes before `upto` that the screen has not shown, as the
// terminal shows what is typed: a line end as a new line, a control byte as
// ^X. Called before the program waits, and after each answer.
void ShowHeld(std::size_t upto) {
  upto = std::min(upto, input.hidden_end);
  if (input.shown >= upto) return;
  Flush();
  char echo[256];
  std::size_t used = 0;
  for (std::size_t i = input.shown; i < upto; ++i) {
    const unsigned char c = input.bytes.data[i];
    if (used + 2 > sizeof echo) {
      WriteRaw({echo, used});
      used = 0;
    }
    if (c == '\r' && i + 1 < upto && input.bytes.data[i + 1] == '\n') continue;
    if (IsLineEnd(c) || c == '\t' || (c >= 0x20 && c != 0x7f)) {
      echo[used++] = IsLineEnd(c) ? '\n' : static_cast<char>(c);
    } else {
      echo[used++] = '^';
      echo[used++] = static_cast<char>(c ^ 0x40);
    }
  }
  WriteRaw({echo, used});
  input.shown = upto;
}

// Where the line that holds the byte at `at` ends, its line end included.
std::size_t EndOfLine(std::size_t at) {
  const char* data = input.bytes.data;
  while (at < input.bytes.size && !IsLineEnd(data[at])) ++at;
  if (at < input.bytes.size && data[at] == '\r' && at + 1 < input.bytes.size &&
      data[at + 1] == '\n')
    ++at;
  return std::min(at + 1, input.bytes.size);
}

// A byte-order mark that an editor put at the very start is no answer.
void SkipByteOrderMark() {
  constexpr std::string_view kMark = "\xef\xbb\xbf";
  if (input.started || input.bytes.size == 0) return;
  input.started = true;
  if (std::string_view(input.bytes.data, input.bytes.size).starts_with(kMark))
    input.next = kMark.size();
}

// Makes the next byte available; false once input has ended.
bool Fill() {
  while (input.next == input.bytes.size) {
    if (input.from_memory || input.ended) return false;
    ShowHeld(input.bytes.size);
    Flush();  // about to wait: whatever was written must be seen first
    input.bytes.size = input.next = input.shown = input.hidden_end = 0;
    if (!Reserve(input.bytes, 1 << 14)) FailMemory();
    const long n = platform::ReadInput(input.bytes.data, input.bytes.capacity);
    if (n < 0) FailRead();
    if (n == 0) {
      input.ended = true;
      return false;
    }
    input.bytes.size = n;
    SkipByteOrderMark();
  }
  return true;
}

bool IsSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The next byte, left unread, or EOF; the buffer is refilled only when it
// has none left.
int Peek() {
  if (input.next == input.bytes.size && !Fill()) return EOF;
  return static_cast<unsigned char>(input.bytes.data[input.next]);
}

// The number read itself; see ReadNumber.
Read ReadDigits(std::int32_t& value) {
  int c = Peek();
  while (c != EOF && IsSpace(c)) {
    ++input.next;
    c = Peek();
  }
  if (c == EOF) return Read::kEndOfInput;

  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    ++input.next;
    c = Peek();
    if (c == EOF) return Read::kEndOfInput;
  }
  if (!IsDigit(c)) return Read::kNoNumber;

  // The magnitude stops growing just past what 32 bits can hold.
  constexpr std::int64_t kCap = std::int64_t{INT32_MAX} + 1;
  std::int64_t magnitude = 0;
  while (c != EOF && IsDigit(c)) {
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kCap) magnitude = kCap;
    ++input.next;
    c = Peek();
  }
  value = negative ? static_cast<std::int32_t>(-magnitude)
                   : static_cast<std::int32_t>(magnitude == kCap ? INT32_MAX
                                                                 : magnitude);
  return Read::kNumber;
}

// Forgets all output held: what follows goes to standard output, or to
// `memory`.
void ResetOutput(std::FILE* memory, bool utf8, platform::Encoding text) {
  output.used = 0;
  output.memory = memory;
  output.recording = nullptr;
  output.utf8 = utf8;
  output.text = text;
  output.line_open = false;
}

// Forgets all input: what follows is read afresh, or is `text` alone.
void ResetInput(bool from_memory, std::string_view text = {}) {
  input.bytes.size = 0;
  if (from_memory) {
    if (!Reserve(input.bytes, text.size() + 1)) FailMemory();
    if (!text.empty()) std::memcpy(input.bytes.data, text.data(), text.size());
    input.bytes.size = text.size();
  }
  input.next = input.shown = input.hidden_end = 0;
  input.from_memory = from_memory;
  input.started = input.ended = false;
  SkipByteOrderMark();
}

}  // namespace

void Arguments(int& argc, char**& argv) { platform::Arguments(argc, argv); }

void Start() {
  const platform::Facts facts = platform::Start();
  ResetOutput(nullptr, facts.utf8, facts.text);
  ResetInput(false);
  sides.interactive = facts.input_is_terminal && facts.output_is_terminal;
  sides.clears = sides.interactive && facts.can_clear;
  sides.output_is_terminal = facts.output_is_terminal;
  sides.input_is_terminal = facts.input_is_terminal;
}

void UseMemory(std::string_view text, std::FILE* memory, bool utf8) {
  ResetOutput(memory, utf8, platform::Encoding::kUtf8);
  ResetInput(true, text);
  sides = Sides{};
}

void Write(std::string_view text) {
  if (!output.utf8) return WriteRendered(text);
  for (;;) {
    // Each byte looked for with memchr: a report holds one, if any.
    const std::size_t accent = std::min(
        {text.find('\x82'), text.find('\x8a'), text.find('\xf8'), text.size()});
    WriteRendered({text.data(), accent});
    if (accent == text.size()) return;
    WriteRendered(RenderedAs(text[accent]));
    text.remove_prefix(accent + 1);
  }
}

void WriteText(std::string_view text) {
  if (output.text == platform::Encoding::kUtf8) return WriteRendered(text);
  WriteLatin(text, output.text, WriteRendered);
}

void WriteRendered(std::string_view text) {
  if (output.recording) {
    if (!Reserve(*output.recording, text.size())) FailMemory();
    if (!text.empty())
      std::memcpy(output.recording->data + output.recording->size, text.data(),
                  text.size());
    output.recording->size += text.size();
    return;
  }
  const char* bytes = text.data();
  std::size_t size = text.size();
  while (size > sizeof output.pending - output.used) {
    const std::size_t room = sizeof output.pending - output.used;
    std::memcpy(output.pending + output.used, bytes, room);
    output.used += room;
    bytes += room;
    size -= room;
    Drain();
  }
  if (size == 0) return;
  std::memcpy(output.pending + output.used, bytes, size);
  output.used += size;
}

void StartRecording(Bytes& into) { output.recording = &into; }

void StopRecording() { output.recording = nullptr; }

void Flush() {
  Drain();
  if (output.memory && std::fflush(output.memory) != 0) FailWrite();
}

void Complain(const char* format, ...) {
  constexpr std::string_view kName = "gammalune: ";
  char line[512];
  std::memcpy(line, kName.data(), kName.size());
  constexpr std::size_t kPrefix = kName.size();
  std::va_list arguments;
  va_start(arguments, format);
  const int size = std::vsnprintf(line + kPrefix, sizeof line - kPrefix - 1,
                                  format, arguments);
  va_end(arguments);
  std::size_t end = kPrefix + (size < 0 ? 0 : static_cast<std::size_t>(size));
  if (end > sizeof line - 2) end = sizeof line - 2;
  line[end++] = '\n';
  if (output.text == platform::Encoding::kUtf8)
    return platform::WriteError({line, end});
  char latin[sizeof line];
  std::size_t used = 0;
  WriteLatin({line, end}, output.text, [&](std::string_view bytes) {
    for (char c : bytes) latin[used++] = c;  // never longer than the line
  });
  platform::WriteError({latin, used});
}

const char* Reason(int error) { return platform::Reason(error); }

bool OutputIsTerminal() { return sides.output_is_terminal; }

bool WriteBinary(std::string_view bytes) {
  Flush();
  if (output.memory)
    return std::fwrite(bytes.data(), 1, bytes.size(), output.memory) ==
           bytes.size();
  return platform::WriteBinaryOutput(bytes);
}

bool WriteFileWhole(const char* path, std::string_view bytes) {
  return platform::WriteFileWhole(path, bytes);
}

int PeekByte() { return Peek(); }

// Held bytes that start an answer but were never ended with Enter (typed at
// the pause, or while a report was written) are the start of a line that a
// person is still typing: the rest of it comes from the terminal, after the
// held part shown at its question. No answer is taken from an unended line.
void AwaitLineEnd() {
  if (!sides.input_is_terminal) return;
  std::size_t at = input.next;
  while (at < input.bytes.size && IsSpace(input.bytes.data[at])) ++at;
  while (!input.ended && at < input.bytes.size) {
    const char* data = input.bytes.data;
    for (std::size_t i = at; i < input.bytes.size; ++i)
      if (IsLineEnd(data[i])) return;
    ShowHeld(input.bytes.size);
    Flush();
    if (!Reserve(input.bytes, 1 << 12)) FailMemory();
    const long n = platform::ReadInput(input.bytes.data + input.bytes.size,
                                       input.bytes.capacity - input.bytes.size);
    if (n < 0) FailRead();
    if (n == 0) input.ended = true;
    input.bytes.size += n > 0 ? n : 0;
  }
}

Read ReadNumber(std::int32_t& value) {
  // A question on a terminal stays in view while its answer is read.
  if (sides.output_is_terminal) Flush();
  AwaitLineEnd();
  const Read result = ReadDigits(value);
  ShowHeld(EndOfLine(input.next));  // the rest of the answer's line too
  return result;
}

void SkipLine() {
  for (int c = Peek(); c != EOF; c = Peek()) {
    ++input.next;
    if (IsLineEnd(static_cast<char>(c))) return;
  }
}

void Pause() {
  if (!sides.interactive) return;
  Flush();
  // What is typed ahead of the prompt joins the bytes not yet taken, after
  // them; both move to the front of the buffer to leave it the most room.
  Bytes& bytes = input.bytes;
  if (input.next > 0) {
    std::memmove(bytes.data, bytes.data + input.next, bytes.size - input.next);
    bytes.size -= input.next;
  }
  input.next = input.shown = input.hidden_end = 0;
  bool echoes = false, input_ends = false;
  const platform::Status status =
      platform::Pause(kPausePrompt, bytes, echoes, input_ends);
  output.line_open = status != platform::Status::kDone;  // the prompt's line
  if (status == platform::Status::kWriteFailed) FailWrite();
  if (status == platform::Status::kReadFailed) FailRead();
  if (status == platform::Status::kNoMemory) FailMemory();
  // The clear takes away the echo of what was typed before it, and what was
  // typed at the pause was never echoed.
  if (echoes) input.hidden_end = bytes.size;
  // A Ctrl-D typed ahead at the start of a line ends input there.
  if (input_ends) input.ended = true;
}

void Clear() {
  if (!sides.clears) return;
  Flush();
  if (!platform::Clear()) FailWrite();
}

}  // namespace console
