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
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/console.h"
#include "harmony/modes.h"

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

int StartProgram(int in, int out, int err, const std::vector<std::string>& env,
                 const std::function<void()>& in_child,
                 const std::vector<std::string>& args) {
  std::vector<char*> envp;
  for (const std::string& entry : env)
    envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  std::vector<char*> argv = {const_cast<char*>(GAMMALUNE_PROGRAM)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    if (in_child) in_child();
    alarm(20);  // a hung program fails its test instead of hanging it
    signal(SIGPIPE, SIG_DFL);
    if (in >= 0) {
      dup2(in, 0);
    } else {
      close(0);
    }
    dup2(out, 1);
    dup2(err, 2);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

int ShellStatus(int wait_status) {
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
    if (n <= 0) break;
    text.append(chunk, n);
  }
  close(fd);
  return text;
}

int Wait(int pid) {
  int status = 0;
  for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; waited += 10) {
    if (waited >= 10000) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return -1;
    }
    usleep(10000);
  }
  return ShellStatus(status);
}

Outcome RunProgram(std::string_view input, const std::vector<std::string>& env,
                   int out_fd, int in_fd,
                   const std::vector<std::string>& args) {
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::fflush(in);
  std::rewind(in);
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("no pipe");

  const pid_t pid = StartProgram(in_fd == -1 ? fileno(in) : in_fd,
                                 out_fd >= 0 ? out_fd : out[1], err[1], env,
                                 [&] {
                                   close(out[0]);
                                   close(err[0]);
                                 },
                                 args);
  std::fclose(in);
  close(out[1]);
  close(err[1]);
  Outcome run;
  run.out = Collect(out[0]);
  run.err = Collect(err[0]);
  run.status = Wait(pid);
  return run;
}

Outcome RunCommand(const std::vector<std::string>& args,
                   const std::vector<std::string>& env) {
  return RunProgram("", env, -1, -1, args);
}

Script AllMenuPairs() {
  const std::string pass = Fixture("ask_key.txt") + Fixture("ask_mode.txt");
  Script script;
  for (std::int32_t key = 1; key <= 12; ++key) {
    for (std::int32_t mode = 1; mode <= 7; ++mode) {
      script.answers += std::to_string(key) + "\n" + std::to_string(mode) + "\n";
      script.transcript += pass + Capture([&] { Magammecontient(key, mode); });
    }
  }
  script.transcript += Fixture("ask_key.txt") + "\n";
  return script;
}
