// The scale report for every key and mode that the menus offer, written to a
// sink in memory that keeps nothing.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "console/console.h"
#include "harmony/modes.h"
#include "views/report.h"

namespace {

std::size_t written = 0;

ssize_t Discard(void*, const char*, std::size_t size) {
  written += size;
  return static_cast<ssize_t>(size);
}

void AllMenuReports(benchmark::State& state) {
  std::FILE* sink =
      fopencookie(nullptr, "w", {nullptr, Discard, nullptr, nullptr});
  console::UseMemory({}, sink, state.range(0) != 0);
  written = 0;
  for (auto _ : state) {
    for (std::int32_t key = 1; key <= 12; ++key)
      for (std::int32_t mode = MAJEUR; mode <= PHRYGIAN; ++mode)
        Magammecontient(key, mode);
    console::Flush();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(written));
  std::fclose(sink);
}

}  // namespace

BENCHMARK(AllMenuReports)->ArgName("utf8")->Arg(0)->Arg(1);

BENCHMARK_MAIN();
