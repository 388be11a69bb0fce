/*
 * Test helpers that read the program's texts from fixtures, capture what the console layer writes
 * into memory, and run the built program as a child process with chosen standard streams.
 * RunProgram ties these together: FileOf holds the input, Pipe carries output and error,
 * StartProgram forks and execs, Collect drains each pipe, and Child reaps the process within a
 * time limit. AllMenuPairs builds a whole dialogue from fixture texts and the reports Capture
 * records.
 */
#include "testing.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/console.h"
#include "harmony/modes.h"
#include "views/report.h"

const std::set<int> kScales[7] = {
    {0, 2, 4, 5, 7, 9, 11},  // major (ionian)
    {0, 2, 3, 5, 7, 8, 10},  // minor (aeolian)
    {0, 2, 3, 5, 7, 9, 10},  // dorian
    {0, 1, 3, 5, 6, 8, 10},  // locrian
    {0, 2, 4, 6, 7, 9, 11},  // lydian
    {0, 2, 4, 5, 7, 9, 10},  // mixolydian
    {0, 1, 3, 5, 7, 8, 10},  // phrygian
};

std::set<int> PitchClasses(int key, const std::set<int>& scale) {
  std::set<int> classes;
  // Wraps the step round the octave: key 10 with step 4 gives pitch class 2.
  for (int step : scale) classes.insert((key + step) % 12);
  return classes;
}

std::string Capture(const std::function<void()>& write, std::string_view input,
                    bool utf8) {
  char* bytes = nullptr;
  std::size_t size = 0;
  // open_memstream sets bytes and size only when the stream is flushed or closed, so they are read
  // after the fclose below.
  std::FILE* sink = open_memstream(&bytes, &size);
  console::UseMemory(input, sink, utf8);
  write();
  // The console layer may still hold output in its own buffer; flushing it first makes that output
  // reach the memory stream.
  console::Flush();
  std::fclose(sink);
  std::string text(bytes, size);
  // The buffer open_memstream allocated is the caller's to free, once copied.
  std::free(bytes);
  return text;
}

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(GAMMALUNE_TESTDATA) + "/" + name,
                     std::ios::binary);
  if (!file) throw std::runtime_error("missing fixture " + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

const std::string& AskKey() {
  // A function-local static: the file is read on the first call only, and a missing fixture throws
  // from that call.
  static const std::string text = Fixture("ask_key.txt");
  return text;
}

const std::string& AskMode() {
  static const std::string text = Fixture("ask_mode.txt");
  return text;
}

const std::string& Report10And2() {
  static const std::string text = Fixture("report_10_2.txt");
  return text;
}

std::string Report(std::int32_t key, std::int32_t mode, bool utf8) {
  return Capture([&] { Magammecontient(key, mode); }, {}, utf8);
}

std::string Utf8(std::string text) {
  // Searches from the start each time; the inserted bytes hold no 0x82, so the loop ends once
  // every one is replaced.
  for (auto at = text.find('\x82'); at != text.npos; at = text.find('\x82'))
    text.replace(at, 1, "\xc3\xa9");
  return text;
}

Pipe::Pipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  read = ends[0];
  write = ends[1];
}

Pipe::~Pipe() {
  CloseRead();
  CloseWrite();
}

void Pipe::CloseRead() {
  if (read >= 0) close(read);
  read = -1;
}

void Pipe::CloseWrite() {
  if (write >= 0) close(write);
  write = -1;
}

Child::~Child() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

int Child::Wait() {
  int status = 0;
  for (int waited = 0; waitpid(pid_, &status, WNOHANG) == 0; waited += 10) {
    // 1000 rounds of 10 ms; pid_ stays set so the destructor kills and reaps the process.
    if (waited >= 10000) return -1;  // the destructor kills it
    usleep(10000);
  }
  pid_ = -1;
  return ShellStatus(status);
}

bool Arrivals::Await(const std::string& text) {
  // Only empty polls count toward the 5 seconds; time spent reading does not.
  for (int waited = 0; !received.ends_with(text) && waited < 5000;) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) {
      waited += 100;
      continue;
    }
    char chunk[4096];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) break;
    received.append(chunk, n);
  }
  return received.ends_with(text);
}

TempFolder::TempFolder() {
  std::string name =
      std::filesystem::temp_directory_path() / "gammalune-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
  path = name + "/";
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

int FileOf(std::string_view text) {
  std::FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::fflush(file);
  // The duplicate keeps the file open after fclose and carries close-on-exec; it shares the file
  // offset, which the fwrite left at the end.
  const int fd = fcntl(fileno(file), F_DUPFD_CLOEXEC, 0);
  std::fclose(file);
  lseek(fd, 0, SEEK_SET);
  return fd;
}

pid_t StartProgram(int in, int out, int err,
                   const std::vector<std::string>& env,
                   const std::function<void()>& in_child,
                   const std::vector<std::string>& args) {
  // The arrays are built before the fork; their pointers reach into the caller's strings.
  std::vector<char*> envp;
  for (const std::string& entry : env)
    envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  std::vector<char*> argv = {const_cast<char*>(GAMMALUNE_PROGRAM)};
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    if (in_child) in_child();
    // A pending alarm survives execve, so SIGALRM ends the program and ShellStatus reports 128
    // plus that signal.
    alarm(20);  // a hung program fails its test instead of hanging it
    // An ignored signal stays ignored across execve; resetting it lets a program writing to a
    // closed pipe die of SIGPIPE.
    signal(SIGPIPE, SIG_DFL);
    // Each stream is copied out of the way first: one of them may itself be
    // 0, 1 or 2 (the tests may run with standard input closed), and dup2
    // onto a descriptor's own number would keep it closing at the exec.
    const int streams[3] = {in, out, err};
    int copies[3];
    for (int i = 0; i < 3; ++i)
      copies[i] = streams[i] >= 0 ? fcntl(streams[i], F_DUPFD, 10) : -1;
    for (int i = 0; i < 3; ++i) {
      if (copies[i] >= 0) {
        dup2(copies[i], i);
        close(copies[i]);
      } else {
        close(i);
      }
    }
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails; 127 is what a shell reports for a command it could not run.
    _exit(127);
  }
  return pid;
}

int ShellStatus(int wait_status) {
  // For instance a process killed by SIGKILL, signal 9, gives 137.
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status)
                                : 128 + WTERMSIG(wait_status);
}

std::string Collect(int fd) {
  constexpr std::size_t kCap = 16 << 20;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string text;
  char chunk[1 << 16];
  while (text.size() < kCap && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // Zero means every write end is closed; a failed read other than EINTR or EAGAIN also ends
    // collection.
    if (n <= 0) break;
    text.append(chunk, n);
  }
  return text;
}

Outcome RunProgram(std::string_view input, const RunOptions& options) {
  const int file = FileOf(input);
  Pipe out, err;
  const int in = options.input_closed ? -1
                 : options.input >= 0 ? options.input
                                      : file;
  const auto move_there = [&] {
    if (chdir(options.folder.c_str()) != 0) _exit(126);
  };
  Child program(
      StartProgram(in, options.output >= 0 ? options.output : out.write,
                   err.write, options.env,
                   options.folder.empty() ? std::function<void()>()
                                          : std::function<void()>(move_there),
                   options.args));
  // The child holds its own copies now; closing the parent's input file and write ends lets
  // Collect see end of file once the program finishes.
  close(file);
  out.CloseWrite();
  err.CloseWrite();
  Outcome run;
  run.out = Collect(out.read);
  run.err = Collect(err.read);
  run.status = program.Wait();
  return run;
}

Outcome RunCommand(const std::vector<std::string>& args,
                   const std::vector<std::string>& env) {
  return RunProgram("", {.env = env, .args = args});
}

Script AllMenuPairs() {
  const std::string pass = AskKey() + AskMode();
  Script script;
  for (std::int32_t key = 1; key <= 12; ++key) {
    for (std::int32_t mode = 1; mode <= 7; ++mode) {
      script.answers +=
          std::to_string(key) + "\n" + std::to_string(mode) + "\n";
      // 84 pairs, 12 keys by 7 modes, starting at key 1 mode 1, the mode varying fastest.
      script.transcript += pass + Report(key, mode);
    }
  }
  // The transcript closes with one more key question and a line feed after the 84th report.
  script.transcript += AskKey() + "\n";
  return script;
}
