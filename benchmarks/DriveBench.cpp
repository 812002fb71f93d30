// The headless player's peak memory under random inputs from a late save, each run in a process of its own.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/Paths.h"

namespace {

/// Runs vorlapet-drive with these arguments, and gives its peak memory in megabytes, or -1 if it failed.
double PeakOfDrive(std::vector<std::string> arguments) {
  // The program's path goes first because `argv[0]` is both what is run and the name it sees.
  arguments.insert(arguments.begin(), (Paths::programs() / "vorlapet-drive").string());
  std::vector<char*> argv;
  // These pointers lead into the strings of `arguments`, which must not change until `execv` has
  // used them.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stderr);
    execv(argv[0], argv.data());
    // Reached only if `execv` failed. `_exit` leaves the buffers and exit handlers copied from the
    // parent alone, and 127 makes the parent return -1.
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // `wait4` gives the usage of this one child, so an earlier and larger run cannot hide its peak.
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  // Linux gives `ru_maxrss` in kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void RandomInputs(benchmark::State& state, const char* language) {
  const Path folder = Paths::programs().parent_path() / "drive-data" / language;
  // Each language starts from an empty folder, so no save from an earlier run is carried over.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const Path late = std::filesystem::canonical(Paths::content()) / "../tests/play/scenes/late-game.script";
  const Path script = folder / "monkey.script";
  // The stream is a temporary, closed at the end of this statement, so the script is on file
  // before the child opens it.
  std::ofstream(script) << "monkey 20000\nplay-to room\nexpect pet\n";
  const std::string data = (folder / "data").string();
  // This run leaves its save in `data`, where the measured run picks it up; its own peak is not
  // reported.
  if (PeakOfDrive({"--data-dir", data, late.string()}) < 0) return state.SkipWithError("no late save");
  for (auto _ : state) {
    // The fixed seed and clock keep the inputs and the date the same from run to run.
    const double peak = PeakOfDrive({"--data-dir", data, "--seed", "2", "--lang", language, "--clock",
                                     "2026-06-16T10:00:00+09:00", script.string()});
    if (peak < 0) return state.SkipWithError("the random inputs failed");
    state.counters["peak_mb"] = peak;
  }
}
BENCHMARK_CAPTURE(RandomInputs, en, "en")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RandomInputs, zh, "zh-cn")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RandomInputs, ja, "ja")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RandomInputs, ko, "ko")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
