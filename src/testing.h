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
// output and error (a negative `in`: standard input closed) and `env` as its
// whole environment, with `args` after its name. `in_child` runs in the new
// process first. A program
// still running after 20 seconds is ended.
int StartProgram(int in, int out, int err, const std::vector<std::string>& env,
                 const std::function<void()>& in_child = {},
                 const std::vector<std::string>& args = {});

// A status from waitpid as a shell reports it: the exit status, or 128 + the
// signal that ended the process.
int ShellStatus(int wait_status);

// Everything `fd` gives until its end, but no more than 16 MiB and for no
// longer than 10 seconds. Closes `fd`.
std::string Collect(int fd);

// Waits for the program `pid` and returns its ShellStatus; after 10 seconds
// it is killed and the status is -1.
int Wait(int pid);

// Runs the built program with `input` as standard input (from a file) and
// `env` as its whole environment; `in_fd`, if given, is standard input
// instead (-2: closed). Standard output is captured, or goes to `out_fd`.
Outcome RunProgram(std::string_view input,
                   const std::vector<std::string>& env = {"LC_ALL=C"},
                   int out_fd = -1, int in_fd = -1,
                   const std::vector<std::string>& args = {});

// Runs the built program with `args` after its name and no input.
Outcome RunCommand(const std::vector<std::string>& args,
                   const std::vector<std::string>& env = {"LC_ALL=C"});

// The answers of the 84 pairs of the menus, key by key, and the transcript a
// run on them writes (the reports as Magammecontient writes them).
struct Script {
  std::string answers;
  std::string transcript;
};
Script AllMenuPairs();
