#include "console/console.h"
#include "dialogue.h"

int main() {
  console::Start();
  Dialoguer();
  return 0;
}
