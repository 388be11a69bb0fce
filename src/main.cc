/*
 * Parses the arguments and starts the console, then either answers one request or runs the
 * dialogue to its end.
 */
#include "command_line.h"
#include "console/console.h"
#include "dialogue.h"
#include "exit_status.h"

int main(int argc, char* argv[]) {
  console::Arguments(argc, argv);
  const Request request = ParseArguments(argc, argv);
  console::Start();
  if (request.action != Action::kDialogue) return Answer(request);
  Dialoguer();
  return kSuccess;
}
