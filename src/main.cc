#include "command_line.h"
#include "console/console.h"
#include "console/exit_status.h"
#include "dialogue.h"

int main(int argc, char* argv[]) {
  console::Arguments(argc, argv);
  const Request request = ParseArguments(argc, argv);
  console::Start();
  if (request.action != Action::kDialogue) return Answer(request);
  Dialoguer();
  return kSuccess;
}
