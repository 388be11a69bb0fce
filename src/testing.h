// Helpers shared by the tests.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What `write` puts out through the console layer, with `input` as standard
// input and neither side a terminal.
std::string Capture(const std::function<void()>& write,
                    std::string_view input = {}, bool utf8 = false);

// The bytes of a file under testdata/.
std::string Fixture(const std::string& name);

// The program's own texts, from the fixtures, each read when first used: the
// first screen up to the key question, the mode menu and its question, and
// the report of the worked example (key 10, mode 2) as the dialogue writes it.
const std::string& AskKey();
const std::string& AskMode();
const std::string& Report10And2();

// The pitch classes of each mode, in semitones above its key, as music theory
// has them; mode n is entry n - 1. And the pitch classes of `scale` on `key`.
extern const std::set<int> kScales[7];
std::set<int> PitchClasses(int key, const std::set<int>& scale);

// The scale report that Magammecontient writes for `key` and `mode`.
std::string Report(std::int32_t key, std::int32_t mode, bool utf8 = false);

// `text` with each byte 0x82 as "é" in UTF-8, as a UTF-8 locale shows it.
std::string Utf8(std::string text);

// A pipe whose ends close when it goes: neither end passes to a program
// started meanwhile unless it is given as one of its standard streams.
struct Pipe {
  Pipe();
  ~Pipe();
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void CloseRead();
  void CloseWrite();
  int read = -1;
  int write = -1;
};

// A process started by StartProgram: killed and reaped when it goes out of
// scope still running.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  pid_t pid() const { return pid_; }
  // Waits for the end, 10 seconds at most (then kills it), and returns the
  // status as a shell reports it, -1 if it had to be killed.
  int Wait();

 private:
  pid_t pid_;
};

struct Outcome {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or 128 + the signal that ended the process
};

// Starts the built program with `in`, `out` and `err` as its standard input,
// output and error (a negative `in`: standard input closed) and `env` as its
// whole environment, with `args` after its name. `in_child` runs in the new
// process first. A program still running after 20 seconds is ended.
pid_t StartProgram(int in, int out, int err,
                   const std::vector<std::string>& env,
                   const std::function<void()>& in_child = {},
                   const std::vector<std::string>& args = {});

// A status from waitpid as a shell reports it: the exit status, or 128 + the
// signal that ended the process.
int ShellStatus(int wait_status);

// Everything `fd` gives until its end, but no more than 16 MiB and for no
// longer than 10 seconds.
std::string Collect(int fd);

// What a program writes to `fd`, read as it arrives, for tests that answer
// each question only once it has come.
struct Arrivals {
  explicit Arrivals(int fd) : fd(fd) {}
  // Reads until what has arrived ends with `text`, 5 seconds at most; false
  // if it does not.
  bool Await(const std::string& text);
  int fd;
  std::string received;
};

// A fresh folder of the test's own, made with mkdtemp and removed with all
// it holds when it goes: no two tests, nor two copies of the suite, share a
// file name.
struct TempFolder {
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string path;  // ends with "/"
};

// A file holding `text`, open for reading from its start; the caller closes
// it.
int FileOf(std::string_view text);

// How RunProgram runs the program: its whole environment, its arguments, and
// its standard streams where they are not the text given and the capture.
struct RunOptions {
  std::vector<std::string> env = {"LC_ALL=C"};
  std::vector<std::string> args = {};
  int output = -1;            // standard output instead of the capture
  int input = -1;             // standard input instead of the text given
  bool input_closed = false;  // standard input closed
  std::string folder = {};    // where it runs, if not here
};

// Runs the built program with `input` as standard input (from a file).
Outcome RunProgram(std::string_view input, const RunOptions& options = {});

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
