// The command line. Without arguments the program is the dialogue; with a key
// and a mode it writes that one scale report and ends; --help and --version
// answer as every command does.
#pragma once

#include <cstdint>
#include <string>

enum class Action { kDialogue, kReport, kHelp, kVersion, kMisuse };

struct Request {
  Action action = Action::kDialogue;
  std::int32_t tonalite = 0;  // kReport: the key, 1 to 12
  std::int32_t mode = 0;      // kReport: the mode, 1 to 7
  std::string problem;        // kMisuse: the line for stderr
};

// What the arguments after the program's name ask for.
Request ParseArguments(int argc, const char* const argv[]);

// Carries out a request other than the dialogue, through the console layer
// (started first); returns the exit status.
int Answer(const Request& request);
