#include <benchmark/benchmark.h>

#include "core/content/Content.h"
#include "engine/files/Paths.h"

namespace {

// What the content costs at every launch.
void LoadAndCheck(benchmark::State& state) {
  for (auto _ : state) {
    ContentReport report;
    const Content content(Paths::content(), report);
    report.ThrowIfBroken();
  }
}
BENCHMARK(LoadAndCheck)->Unit(benchmark::kMillisecond);

}  // namespace
