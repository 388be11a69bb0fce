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

// Runs the built program with `input` as standard input and `env` as its whole
// environment. Standard output is captured, or goes to `out_fd` if given.
Outcome RunProgram(std::string_view input,
                   const std::vector<std::string>& env = {"LC_ALL=C"},
                   int out_fd = -1);
