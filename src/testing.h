// Helpers shared by the tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What `write` puts out through the console layer, with `input` as standard
// input and neither side a terminal.
std::string Capture(const std::function<void()>& write,
                    std::string_view input = {}, bool utf8 = false);

// The bytes of a file under testdata/.
std::string Fixture(const std::string& name);

struct Outcome {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or 128 + the signal that ended the process
};

// Starts the built program with `in`, `out` and `err` as its standard input,
// output and error and `env` as its whole environment. `in_child` runs in the
// new process first. A program still running after 20 seconds is ended.
int StartProgram(int in, int out, int err, const std::vector<std::string>& env,
                 const std::function<void()>& in_child = {});

// A status from waitpid as a shell reports it: the exit status, or 128 + the
// signal that ended the process.
int ShellStatus(int wait_status);

// Runs the built program with `input` as standard input and `env` as its whole
// environment. Standard output is captured, or goes to `out_fd` if given.
Outcome RunProgram(std::string_view input,
                   const std::vector<std::string>& env = {"LC_ALL=C"},
                   int out_fd = -1);
