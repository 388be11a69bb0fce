// The console on Windows: the command interpreter has "pause" and "cls".
// Text for a console is written as UTF-16 through the console's own
// interface, the byte 0x82 as "é", so that it shows whatever the console's
// code page; text for a file or a pipe keeps its bytes, each line ended by
// CR LF through the C runtime's text mode.
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "console/platform.h"

namespace console::platform {
namespace {

struct Output {
  HANDLE handle = INVALID_HANDLE_VALUE;  // standard output
  bool console = false;  // a console: WriteConsoleW rather than the bytes
};

Output output;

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
      wide[i] = byte == 0x82 ? L'\u00e9' : static_cast<wchar_t>(byte);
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

// "pause" shows its own prompt and ends at the first key waiting, so the keys
// typed before it (Enter pressed twice) are dropped first: it waits for a key
// pressed after its prompt.
Status Pause(std::string_view, std::span<char>, std::size_t& kept) {
  kept = 0;
  FlushConsoleInputBuffer(GetStdHandle(STD_INPUT_HANDLE));
  std::system("pause");
  return Status::kDone;
}

void RestoreTerminal() {}

bool Clear() {
  std::system("cls");
  return true;
}

}  // namespace console::platform
