// The console on Windows. Text for a console is written as UTF-16 through the
// console's own interface, from the UTF-8 that the console layer renders for
// it ("é" and "°" of the report included), so that it shows whatever the
// console's code page; text for a file or a pipe keeps its bytes, each line
// ended by CR LF through the C runtime's text mode. The pause
// reads key presses from the console itself rather than run the interpreter's
// "pause", which ends at a key pressed before it has even started; the clear is
// the interpreter's "cls".
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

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

// The Windows error behind the last failure reported, for its reason in the
// user's language; errno holds the C library's nearest code for it.
struct Failure {
  DWORD windows = 0;
  int as_errno = 0;
};

Failure failure;

// Records `error` as the reason of a failure, and sets errno; returns false.
bool Fail(DWORD error) {
  int code;
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      code = ENOENT;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      code = EACCES;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      code = ENOSPC;
      break;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      code = EPIPE;
      break;
    default:
      code = EIO;
  }
  failure = {error, code};
  errno = code;
  return false;
}

// A path in UTF-8 as Windows takes it; false (errno set) if it is no UTF-8.
bool Wide(const char* path, wchar_t (&out)[32768]) {
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1,
                                       out, std::size(out));
  if (size > 0) return true;
  return Fail(GetLastError());
}

// A key that comes this soon after the prompt was not pressed for it: a
// second Enter at human speed, a bounce. It is typed ahead.
constexpr ULONGLONG kDeliberateMs = 300;

// What comes this soon after a key came with it: a paste, not a key.
constexpr DWORD kBurstMs = 20;

// A handle is a console only when the console answers for it: the NUL device
// passes for a terminal with _isatty, but has no console mode.
bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr &&
         GetConsoleMode(handle, &mode) != 0;
}

// The console takes UTF-16: the output's UTF-8 is converted piece by piece,
// a character cut at the end of one piece finished by the next, within a
// write or from one write to the next.
bool WriteToConsole(std::string_view bytes) {
  static char carried[3];
  static std::size_t carried_size = 0;
  char utf8[4096 + sizeof carried];
  wchar_t wide[std::size(utf8)];
  while (!bytes.empty()) {
    std::memcpy(utf8, carried, carried_size);
    const std::size_t taken = std::min(bytes.size(), std::size_t{4096});
    std::memcpy(utf8 + carried_size, bytes.data(), taken);
    const std::size_t size = carried_size + taken;
    bytes.remove_prefix(taken);
    // A lead byte whose character is not whole waits for the next piece.
    std::size_t whole = size;
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
      const unsigned char c = utf8[size - back];
      if ((c & 0xc0) == 0x80) continue;
      const std::size_t length = c >= 0xf0   ? 4
                                 : c >= 0xe0 ? 3
                                 : c >= 0xc0 ? 2
                                             : 1;
      if (length > back) whole = size - back;
      break;
    }
    carried_size = size - whole;
    std::memcpy(carried, utf8 + whole, carried_size);
    const int count =
        MultiByteToWideChar(CP_UTF8, 0, utf8, static_cast<int>(whole), wide,
                            static_cast<int>(std::size(wide)));
    for (int done = 0; done < count;) {
      DWORD written = 0;
      if (!WriteConsoleW(output.handle, wide + done,
                         static_cast<DWORD>(count - done), &written, nullptr) ||
          written == 0) {
        errno = EIO;
        return false;
      }
      done += static_cast<int>(written);
    }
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
  // On the console every text leaves as UTF-16, from UTF-8; into a file or a
  // pipe the report keeps its code page's bytes and the other texts UTF-8.
  facts.utf8 = output.console;
  return facts;
}

const char* Reason(int error) {
  static char reason[512];
  wchar_t wide[256];
  DWORD size = 0;
  if (failure.windows != 0 && failure.as_errno == error)
    size = FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        failure.windows, 0, wide, static_cast<DWORD>(std::size(wide)), nullptr);
  if (size == 0) {  // the C runtime's text, in the ANSI code page
    const int converted = MultiByteToWideChar(CP_ACP, 0, std::strerror(error),
                                              -1, wide, std::size(wide));
    size = converted > 0 ? converted - 1 : 0;
  }
  // As the C library writes it: no full stop, no line end.
  while (size > 0 && (wide[size - 1] == L'\r' || wide[size - 1] == L'\n' ||
                      wide[size - 1] == L' ' || wide[size - 1] == L'.'))
    --size;
  const int written =
      WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(size), reason,
                          sizeof reason - 1, nullptr, nullptr);
  reason[written > 0 ? written : 0] = '\0';
  return reason;
}

long ReadInput(char* buffer, std::size_t size) {
  for (;;) {
    const int n = _read(0, buffer, static_cast<unsigned>(size));
    if (n >= 0 || errno != EINTR) return n;
  }
}

// After a failed write through the C runtime: its reason, from the Windows
// error it met.
bool FailedWrite() {
  const DWORD error = _doserrno;
  return error != 0 ? Fail(error) : false;
}

bool WriteOutput(std::string_view bytes) {
  if (output.console) return WriteToConsole(bytes);
  _doserrno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
      std::fflush(stdout) == 0)
    return true;
  return FailedWrite();
}

bool WriteBinaryOutput(std::string_view bytes) {
  // What the text mode still holds goes first; a failure shows again below.
  (void)std::fflush(stdout);
  const int mode = _setmode(_fileno(stdout), _O_BINARY);
  _doserrno = 0;
  const bool written =
      (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
       std::fflush(stdout) == 0) ||
      FailedWrite();
  if (mode != -1) _setmode(_fileno(stdout), mode);
  return written;
}

bool ReaderGone(int error) { return error == EPIPE; }

void Arguments(int& argc, char**& argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return;
  char** utf8 = static_cast<char**>(std::calloc(count + 1, sizeof(char*)));
  for (int i = 0; utf8 && i < count; ++i) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0,
                                         nullptr, nullptr);
    utf8[i] = size > 0 ? static_cast<char*>(std::malloc(size)) : nullptr;
    if (!utf8[i] || WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, utf8[i], size,
                                        nullptr, nullptr) != size)
      utf8 = nullptr;  // kept as the C runtime gave them; a few bytes lost
  }
  (void)LocalFree(wide);  // the strings are copied; nothing to do on failure
  if (!utf8) return;
  argc = count;
  argv = utf8;
}

namespace {

// Writes `bytes` into `file`, opened by the caller, and closes it; each
// failure with its own reason. The C runtime's fclose does not say whether
// its last flush failed: the flush is checked first.
bool WriteAndClose(std::FILE* file, std::string_view bytes, bool to_disk) {
  _doserrno = 0;
  bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
      std::fflush(file) == 0;
  if (!written) FailedWrite();
  if (written && to_disk &&
      !FlushFileBuffers(
          reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))))
    written = Fail(GetLastError());
  const int error = errno;
  if (std::fclose(file) != 0 && written) return FailedWrite();
  errno = error;
  return written;
}

}  // namespace

bool WriteFileWhole(const char* path, std::string_view bytes) {
  static wchar_t target[32768], temporary[32768];
  if (!Wide(path, target)) return false;
  const DWORD attributes = GetFileAttributesW(target);
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    failure = {};
    errno = EISDIR;
    return false;
  }
  // A device (NUL, CON, COM1) or a pipe is written into, as it is.
  const HANDLE existing =
      CreateFileW(target, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (existing != INVALID_HANDLE_VALUE) {
    const DWORD type = GetFileType(existing);
    (void)CloseHandle(existing);  // only asked what it is
    if (type != FILE_TYPE_DISK) {
      std::FILE* file = _wfopen(target, L"wb");
      if (!file) return Fail(_doserrno ? _doserrno : ERROR_ACCESS_DENIED);
      return WriteAndClose(file, bytes, false);
    }
  }
  // A file of our own, under a name no other file has, in the same folder.
  wchar_t folder[32768];
  wchar_t* name = nullptr;
  const DWORD size = GetFullPathNameW(target, std::size(folder), folder, &name);
  if (size == 0 || size >= std::size(folder)) return Fail(GetLastError());
  if (name) *name = L'\0';
  const DWORD folder_attributes = GetFileAttributesW(folder);
  if (folder_attributes == INVALID_FILE_ATTRIBUTES ||
      !(folder_attributes & FILE_ATTRIBUTE_DIRECTORY))
    return Fail(ERROR_PATH_NOT_FOUND);
  if (GetTempFileNameW(folder, L"gam", 0, temporary) == 0)
    return Fail(GetLastError());
  std::FILE* file = _wfopen(temporary, L"wb");
  bool written = file ? WriteAndClose(file, bytes, true)
                      : Fail(_doserrno ? _doserrno : ERROR_ACCESS_DENIED);
  if (written &&
      !MoveFileExW(temporary, target,
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    written = Fail(GetLastError());
  if (written) return true;
  const Failure why = failure;
  // The write's own failure is the one to report.
  (void)DeleteFileW(temporary);
  failure = why;
  errno = why.as_errno ? why.as_errno : errno;
  return false;
}

void WriteError(std::string_view line) {
  // The line's bytes are UTF-8: the arguments and the reasons come in it.
  wchar_t wide[1024];
  const int size = MultiByteToWideChar(CP_UTF8, 0, line.data(),
                                       static_cast<int>(line.size()), wide,
                                       static_cast<int>(std::size(wide)));
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  DWORD written = 0;
  if (size > 0 && IsConsole(error)) {
    // Failures are not reported: there is nowhere left to.
    (void)WriteConsoleW(error, wide, static_cast<DWORD>(size), &written,
                        nullptr);
    return;
  }
  (void)std::fwrite(line.data(), 1, line.size(), stderr);
  (void)std::fflush(stderr);  // as above: nowhere left to report to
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
  // What the interpreter says of its "cls": 0 when the screen was cleared.
  return std::system("cls") == 0;
}

}  // namespace console::platform
