#include "testing.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/console.h"

std::string Capture(const std::function<void()>& write, std::string_view input,
                    bool utf8) {
  char* bytes = nullptr;
  std::size_t size = 0;
  std::FILE* sink = open_memstream(&bytes, &size);
  console::UseMemory(input, sink, utf8);
  write();
  console::Flush();
  std::fclose(sink);
  std::string text(bytes, size);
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

namespace {

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    text.append(chunk, n);
  std::fclose(file);
  return text;
}

}  // namespace

int StartProgram(int in, int out, int err, const std::vector<std::string>& env,
                 const std::function<void()>& in_child) {
  std::vector<char*> envp;
  for (const std::string& entry : env)
    envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(GAMMALUNE_PROGRAM), nullptr};

  const pid_t pid = fork();
  if (pid == 0) {
    if (in_child) in_child();
    alarm(20);  // a hung program fails its test instead of hanging it
    signal(SIGPIPE, SIG_DFL);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execve(argv[0], argv, envp.data());
    _exit(127);
  }
  return pid;
}

int ShellStatus(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status)
                                : 128 + WTERMSIG(wait_status);
}

Outcome RunProgram(std::string_view input, const std::vector<std::string>& env,
                   int out_fd) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::fflush(in);
  std::rewind(in);

  const pid_t pid = StartProgram(fileno(in), out_fd >= 0 ? out_fd : fileno(out),
                                 fileno(err), env);
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  std::fclose(in);

  Outcome run;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  run.status = ShellStatus(wait_status);
  return run;
}
