// From starting a process to its pictures, against a bare SDL window started in turn with it.

#include <benchmark/benchmark.h>

#include <csignal>

#include "engine/files/Paths.h"
#include "support/Measures.h"

namespace {

std::string Program(std::string_view name) {
  return "'" + (Paths::programs() / name).string() + "'";
}

/// Runs the command until it prints the mark, and ends it.
double MillisecondsTo(std::string_view mark, const std::string& command) {
  FILE* output = nullptr;
  int process = 0;
  const double time = Milliseconds([&] {
    output = popen(("echo $$; VORLAPET_LOG=1 exec " + command + " 2>&1").c_str(), "r");
    if (std::fscanf(output, "%d", &process) != 1) throw std::runtime_error("cannot run " + command);
    char line[512] = "";
    while (std::string_view(line).find(mark) == std::string_view::npos) {
      if (!std::fgets(line, sizeof line, output)) throw std::runtime_error(command + " ended early");
    }
  });
  kill(process, SIGKILL);
  pclose(output);
  return time;
}

void Launch(benchmark::State& state, const char* driver) {
  setenv("SDL_RENDER_DRIVER", driver, 1);
  // Or SDL shows even software's pixels through OpenGL, whose slow start would hide ours.
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  const Path data = Paths::programs().parent_path() / "launch-data";
  std::filesystem::remove_all(data);
  const std::string play =
      fmt::format("echo play-to graduation | {} --data-dir '{}' -", Program("vorlapet-drive"), data.string());
  if (std::system(play.c_str()) != 0) return state.SkipWithError("cannot make a returning player");

  double bare = 0, first = 0, room = 0;
  for (auto _ : state) {
    bare += MillisecondsTo("first frame", Program("BareWindow"));
    first += MillisecondsTo(
        "first frame", fmt::format("{} --size 540x960 --data-dir '{}'", Program("vorlapet"), data.string()));
    room += MillisecondsTo("the room", fmt::format("{} '{}'", Program("HurriedLaunch"), data.string()));
  }
  state.counters["bare_ms"] = bare / static_cast<double>(state.iterations());
  state.counters["first_frame_times_bare"] = first / bare;
  state.counters["room_times_bare"] = room / bare;
}
BENCHMARK_CAPTURE(Launch, opengl, "opengl")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Launch, software, "software")->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
