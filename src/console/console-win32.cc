// The console on Windows. Text for a console is written as UTF-16 through the
// console's own interface, the bytes 0x82 and 0xF8 as "é" and "°", so that they
// show whatever the console's code page; text for a file or a pipe keeps its
// bytes, each line ended by CR LF through the C runtime's text mode. The pause
// reads key presses from the console itself rather than run the interpreter's
// "pause", which ends at a key pressed before it has even started; the clear is
// the interpreter's "cls".
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/line_editing.h"
#include "console/platform.h"

namespace console::platform {
namespace {

struct Output {
  HANDLE handle = INVALID_HANDLE_VALUE;  // standard output
  bool console = false;  // a console: WriteConsoleW rather than the bytes
};

Output output;

// A key that comes this soon after the prompt was not pressed for it: a
// second Enter at human speed, a bounce. It is typed ahead.
constexpr ULONGLONG kDeliberateMs = 300;

// What comes this soon after a key came with it: a paste, not a key.
constexpr DWORD kBurstMs = 20;

// The code page of the report's bytes in a file ("é" is 0x82 in both 437 and
// 850); error lines there are written in it too.
constexpr UINT kReportCodePage = 850;

// A handle is a console only when the console answers for it: the NUL device
// passes for a terminal with _isatty, but has no console mode.
bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr &&
         GetConsoleMode(handle, &mode) != 0;
}

bool WriteToConsole(std::string_view bytes) {
  wchar_t wide[4096];
  while (!bytes.empty()) {
    const std::size_t size = std::min(bytes.size(), std::size(wide));
    for (std::size_t i = 0; i < size; ++i) {
      const unsigned char byte = static_cast<unsigned char>(bytes[i]);
      wide[i] = byte == 0x82   ? L'\u00e9'
                : byte == 0xf8 ? L'\u00b0'
                               : static_cast<wchar_t>(byte);
    }
    DWORD written = 0;
    if (!WriteConsoleW(output.handle, wide, static_cast<DWORD>(size), &written,
                       nullptr) ||
        written == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

// A key pressed, not released, and not a modifier or lock key alone.
bool IsKeyPress(const INPUT_RECORD& record) {
  if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown)
    return false;
  switch (record.Event.KeyEvent.wVirtualKeyCode) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN:
      return false;
  }
  return true;
}

// Keeps the character that a key press typed, if any (arrows type none).
bool Keep(const INPUT_RECORD& record, Bytes& held) {
  const char c = record.Event.KeyEvent.uChar.AsciiChar;
  if (c == 0) return true;
  if (!Reserve(held, 1)) return false;
  held.data[held.size++] = c;
  return true;
}

// Moves the key presses waiting in the console's input to `held`.
Status TakeWaiting(HANDLE input, Bytes& held) {
  DWORD count = 0;
  while (GetNumberOfConsoleInputEvents(input, &count) && count > 0) {
    INPUT_RECORD record;
    DWORD n = 0;
    if (!ReadConsoleInputA(input, &record, 1, &n) || n == 0) {
      errno = EIO;
      return Status::kReadFailed;
    }
    if (IsKeyPress(record) && !Keep(record, held)) return Status::kNoMemory;
  }
  return Status::kDone;
}

}  // namespace

Facts Start() {
  Facts facts;
  output.handle = GetStdHandle(STD_OUTPUT_HANDLE);
  output.console = IsConsole(output.handle);
  facts.input_is_terminal = IsConsole(GetStdHandle(STD_INPUT_HANDLE));
  facts.output_is_terminal = output.console;
  facts.can_clear = true;
  return facts;
}

const char* Reason(int error) { return std::strerror(error); }

long ReadInput(char* buffer, std::size_t size) {
  for (;;) {
    const int n = _read(0, buffer, static_cast<unsigned>(size));
    if (n >= 0 || errno != EINTR) return n;
  }
}

bool WriteOutput(std::string_view bytes) {
  if (output.console) return WriteToConsole(bytes);
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
         std::fflush(stdout) == 0;
}

bool WriteBinaryOutput(std::string_view bytes) {
  std::fflush(stdout);
  const int mode = _setmode(_fileno(stdout), _O_BINARY);
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
      std::fflush(stdout) == 0;
  if (mode != -1) _setmode(_fileno(stdout), mode);
  return written;
}

bool WriteFileWhole(const char* path, std::string_view bytes) {
  char temporary[MAX_PATH + 16];
  const int size = std::snprintf(temporary, sizeof temporary, "%s.part", path);
  if (size < 0 || static_cast<std::size_t>(size) >= sizeof temporary) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::FILE* file = std::fopen(temporary, "wb");
  if (!file) return false;
  bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  written = std::fclose(file) == 0 && written;
  if (written &&
      MoveFileExA(temporary, path,
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  std::remove(temporary);
  errno = EIO;
  return false;
}

void WriteError(std::string_view line) {
  // The line's bytes are the ANSI code page's (the arguments come in it).
  wchar_t wide[1024];
  const int size =
      MultiByteToWideChar(CP_ACP, 0, line.data(), static_cast<int>(line.size()),
                          wide, static_cast<int>(std::size(wide)));
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  DWORD written = 0;
  if (size > 0 && IsConsole(error)) {
    WriteConsoleW(error, wide, static_cast<DWORD>(size), &written, nullptr);
    return;
  }
  char bytes[2048];
  const int converted =
      size > 0 ? WideCharToMultiByte(kReportCodePage, 0, wide, size, bytes,
                                     sizeof bytes, "?", nullptr)
               : 0;
  if (converted > 0) {
    std::fwrite(bytes, 1, converted, stderr);
  } else {
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  std::fflush(stderr);
}

Status Pause(std::string_view prompt, Bytes& held, bool& echoes,
             bool& input_ends) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  GetConsoleMode(input, &mode);
  echoes = (mode & ENABLE_ECHO_INPUT) != 0;
  input_ends = false;
  const std::size_t typed_from = held.size;
  // Keys pressed before the prompt are typed ahead: the console has not
  // echoed them yet, nor taken them into a line.
  const Status ahead = TakeWaiting(input, held);
  if (ahead != Status::kDone) return ahead;
  if (!WriteOutput(prompt)) return Status::kWriteFailed;
  // One moment, counted from the prompt: presses before it do not renew it.
  const ULONGLONG shown = GetTickCount64();
  for (;;) {
    const ULONGLONG elapsed = GetTickCount64() - shown;
    const DWORD wait = elapsed < kDeliberateMs
                           ? static_cast<DWORD>(kDeliberateMs - elapsed)
                           : INFINITE;
    const DWORD waited = WaitForSingleObject(input, wait);
    if (waited == WAIT_TIMEOUT) continue;
    INPUT_RECORD record;
    DWORD n = 0;
    if (waited != WAIT_OBJECT_0 || !ReadConsoleInputA(input, &record, 1, &n)) {
      errno = EIO;
      return Status::kReadFailed;
    }
    if (n == 0 || !IsKeyPress(record)) continue;
    const bool deliberate = GetTickCount64() - shown >= kDeliberateMs;
    const std::size_t key_at = held.size;
    if (!Keep(record, held)) return Status::kNoMemory;
    if (!deliberate) continue;
    // Other presses with it are a paste: the key is part of it, and stays.
    Sleep(kBurstMs);
    const std::size_t after_key = held.size;
    const Status rest = TakeWaiting(input, held);
    if (rest != Status::kDone) return rest;
    if (held.size == after_key) held.size = key_at;
    break;
  }
  // The console's line input would have edited what was typed ahead.
  LineKeys keys;
  keys.erase = '\b';
  keys.kill = 0x1b;          // Esc clears the line
  keys.end_of_input = 0x1a;  // Ctrl-Z, at the start of a line
  keys.utf8 = false;         // the keys' characters are the ANSI code page's
  input_ends = EditAsTyped(held, typed_from, keys);
  return WriteOutput("\n") ? Status::kDone : Status::kWriteFailed;
}

void RestoreTerminal() {}

bool Clear() {
  std::system("cls");
  return true;
}

}  // namespace console::platform
