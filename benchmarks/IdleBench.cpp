// What the real window costs while nobody touches it: the processor's share of one core and the peak memory,
// each over a minute, after the game has settled. `./bench` runs it under Xvfb, a display without a graphics
// card.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/files/Paths.h"

namespace {

constexpr auto Settling = std::chrono::seconds(20);
constexpr auto Measured = std::chrono::seconds(60);

std::string Program(std::string_view name) {
  return "'" + (Paths::programs() / name).string() + "'";
}

/// Processor seconds that the process has used, and its memory now, in megabytes.
std::pair<double, double> Usage(int process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string field;
  double ticks = 0;
  // The command's name, the second field, holds no space here.
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i >= 14) ticks += std::stod(field);
  }
  std::ifstream status(fmt::format("/proc/{}/status", process));
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmRSS:") status >> kilobytes;
  }
  return {ticks / static_cast<double>(sysconf(_SC_CLK_TCK)), kilobytes / 1024};
}

Path Data(std::string_view name) {
  const Path data = Paths::programs().parent_path() / "idle-data" / name;
  std::filesystem::remove_all(data);
  return data;
}

/// Starts the game on `data`, lets it settle, runs `then` with its process id, and measures it for a minute.
void MeasureIdle(benchmark::State& state, const Path& data, const std::string& options,
                 const std::function<void(int)>& then = {}) {
  const std::string command = fmt::format("exec {} --data-dir '{}' --seed 1 {} 2>/dev/null",
                                          Program("vorlapet"), data.string(), options);
  for (auto _ : state) {
    FILE* shell = popen(("echo $$; " + command).c_str(), "r");
    int process = 0;
    if (std::fscanf(shell, "%d", &process) != 1) return state.SkipWithError("cannot start the game");
    std::this_thread::sleep_for(Settling);
    if (then) then(process);
    const auto [before, memoryBefore] = Usage(process);
    // The memory is read every second, for its peak over the minute.
    double peak = memoryBefore, memory = memoryBefore;
    for (auto waited = std::chrono::seconds(0); waited < Measured; waited += std::chrono::seconds(1)) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      memory = Usage(process).second;
      peak = std::max(peak, memory);
    }
    const double after = Usage(process).first;
    kill(process, SIGTERM);
    pclose(shell);
    state.counters["cpu_percent_of_a_core"] = 100 * (after - before) / static_cast<double>(Measured.count());
    state.counters["peak_mb"] = peak;
    state.counters["mb_growth"] = memory - memoryBefore;
  }
}

Path ReturningPlayer() {
  const Path data = Data("room");
  const std::string play = fmt::format("printf 'play-to room\\nwait 5\\naway 0\\n' | {} --data-dir '{}' -",
                                       Program("vorlapet-drive"), data.string());
  if (std::system(play.c_str()) != 0) throw std::runtime_error("cannot make a returning player");
  return data;
}

void RoomAtRest(benchmark::State& state, const char* renderer) {
  MeasureIdle(state, ReturningPlayer(), fmt::format("--renderer {}", renderer));
}
BENCHMARK_CAPTURE(RoomAtRest, chosen, "auto")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RoomAtRest, gpu, "gpu")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RoomAtRest, software, "software")->Iterations(1)->Unit(benchmark::kSecond);

/// The privacy question of a first start, which waits for an answer.
void DialogWaiting(benchmark::State& state) {
  MeasureIdle(state, Data("first"), "");
}
BENCHMARK(DialogWaiting)->Iterations(1)->Unit(benchmark::kSecond);

/// Unmapped, as a window manager does when it minimises a window.
void Minimised(benchmark::State& state) {
  MeasureIdle(state, ReturningPlayer(), "", [](int process) {
    const std::string hide = fmt::format("xdotool search --pid {} --name '^Vorlapet$' windowunmap", process);
    if (std::system(hide.c_str()) != 0) throw std::runtime_error("cannot hide the window");
  });
}
BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kSecond);

/// Wholly covered by another window: here one of the benchmark's own, over the whole screen.
void Covered(benchmark::State& state) {
  SDL_Window* cover = nullptr;
  MeasureIdle(state, ReturningPlayer(), "", [&](int) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    cover = SDL_CreateWindow("cover", 0, 0, 4096, 4096, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
    if (!cover) throw std::runtime_error(SDL_GetError());
    SDL_PumpEvents();
  });
  SDL_DestroyWindow(cover);
  SDL_Quit();
}
BENCHMARK(Covered)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
