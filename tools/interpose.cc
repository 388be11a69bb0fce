// Loaded into the program with LD_PRELOAD by the tests of the file writes, to
// see and steer what the C library does for it:
//   GAMMALUNE_TEST_LOG=FILE      appends "fsync" and "rename" to FILE as the
//                                program calls them, in order
//   GAMMALUNE_TEST_SIGNAL=N      raises signal N in the middle of the write,
//                                at its fsync
//   GAMMALUNE_TEST_RENAME_ERROR=N  makes every rename fail with errno N
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Log(const char* call) {
  const char* log = std::getenv("GAMMALUNE_TEST_LOG");
  if (!log) return;
  const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  (void)!write(fd, call, std::strlen(call));
  (void)!write(fd, "\n", 1);
  close(fd);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  Log("fsync");
  if (const char* sig = std::getenv("GAMMALUNE_TEST_SIGNAL"))
    std::raise(std::atoi(sig));
  return Next<int (*)(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) {
  Log("rename");
  if (const char* error = std::getenv("GAMMALUNE_TEST_RENAME_ERROR")) {
    errno = std::atoi(error);
    return -1;
  }
  return Next<int (*)(const char*, const char*)>("rename")(from, to);
}
