// The console on Windows: the command interpreter has "pause" and "cls", and
// the console's OEM code page shows the byte 0x82 as written.
#include <io.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "console/platform.h"

namespace console::platform {

Facts Start() {
  Facts facts;
  facts.input_is_terminal = _isatty(0);
  facts.output_is_terminal = _isatty(1);
  facts.can_clear = true;
  return facts;
}

long ReadInput(char* buffer, std::size_t size) {
  for (;;) {
    const int n = _read(0, buffer, static_cast<unsigned>(size));
    if (n >= 0 || errno != EINTR) return n;
  }
}

// Through stdio, whose text mode ends each line with CR LF.
bool WriteOutput(std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
         std::fflush(stdout) == 0;
}

// The interpreter's "pause" shows its own prompt.
Status Pause(std::string_view, std::span<char>, std::size_t& kept) {
  kept = 0;
  std::system("pause");
  return Status::kDone;
}

void RestoreTerminal() {}

bool Clear() {
  std::system("cls");
  return true;
}

}  // namespace console::platform
