// The console on Windows: the command interpreter has "pause" and "cls", and
// the console's OEM code page shows the byte 0x82 as written.
#include <cstdlib>
#include <io.h>

#include "console/platform.h"

namespace console::platform {

Facts Start() {
  Facts facts;
  facts.input_is_terminal = _isatty(0);
  facts.output_is_terminal = _isatty(1);
  return facts;
}

long ReadInput(char* buffer, std::size_t size) {
  return _read(0, buffer, static_cast<unsigned>(size));
}

void Pause() { std::system("pause"); }

void RestoreTerminal() {}

void Clear() { std::system("cls"); }

}  // namespace console::platform
