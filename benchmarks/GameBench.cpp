// The whole game, played by taps and drawn in software at 540 by 960.

#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "drive/Autoplay.h"
#include "drive/Script.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SdlSurface.h"
#include "support/Measures.h"

namespace {

/// A game on a folder of its own, with a stand-in for the window.
struct Session {
  Session() { Restart(); }

  void Restart() {
    game.reset();
    game.emplace(GameOptions{.dataDir = folder, .language = "en"});
    game->Start();
  }

  /// A room with as many characters and pieces as a long game has.
  void FillRoom() {
    std::ifstream script(std::filesystem::canonical(Paths::content()) /
                         "../tests/play/scenes/late-game.script");
    RunScript(player, script);
    Restart();
    Autoplay(player).ToRoom();
  }

  static Path Prepare() {
    Clock::UseVirtual(DateTime(2026, 6, 15, 1, 0, 0, DateKind::Utc));
    Random::Seed(1);
    const Path folder = Paths::programs().parent_path() / "game-data" / std::to_string(Time::frame());
    std::filesystem::remove_all(folder);
    return folder;
  }

  const Path folder = Prepare();
  const SdlOwned<SDL_Surface> window{
      SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_XRGB8888)};
  const SdlOwned<SDL_Renderer> target{SDL_CreateSoftwareRenderer(window.get())};
  Renderer renderer{target.get()};
  Player player;
  std::optional<Game> game;

  double Draw() {
    return Milliseconds([&] {
      renderer.Draw();
      SDL_RenderPresent(target.get());
    });
  }

  double Redraw() {
    return Milliseconds([&] {
      renderer.Redraw();
      SDL_RenderPresent(target.get());
    });
  }
};

/// First, since a process's peak never comes down. One frame a second is drawn.
void EightHours(benchmark::State& state) {
  Session session;
  session.player.step = [&] {
    Engine::Step();
    if (Time::frame() % 60 == 0) session.Draw();
  };
  const double start = Time::unscaledNow();
  for (auto _ : state) {
    for (int hour = 1; hour <= 8; ++hour) {
      while (Time::unscaledNow() - start < hour * 3600) Autoplay(session.player).ToMeal();
      if (hour % 2 == 0) state.counters[fmt::format("mb_at_hour_{}", hour)] = Megabytes("VmRSS:");
    }
  }
  state.counters["peak_mb"] = Megabytes("VmHWM:");
}
BENCHMARK(EightHours)->Iterations(1)->Unit(benchmark::kSecond);

void FullRoom(benchmark::State& state) {
  Session session;
  session.FillRoom();
  session.player.Wait(30);
  for (int i = 0; i < 30; ++i) session.Draw();
  double whole = 0, ready = 0, quietFrames = 0;
  for (auto _ : state) {
    const std::size_t before = allocations;
    whole += Milliseconds(Engine::Step) + session.Draw();
    quietFrames += allocations == before;
    ready += session.Redraw();
  }
  state.counters["frame_ms"] = whole / static_cast<double>(state.iterations());
  state.counters["times_sdl_alone"] = whole / ready;
  state.counters["frames_without_allocation"] = quietFrames / static_cast<double>(state.iterations());
  state.counters["draw_calls"] = session.renderer.statistics().drawCalls;
}
BENCHMARK(FullRoom)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// Our own work is a frame's logic, saving and picture loading: all of it but SDL's filling of pixels.
void SlowestFrameOfALife(benchmark::State& state) {
  Session session;
  Autoplay(session.player).ToRoom();
  session.Draw();
  session.player.disk.flushes = true;
  std::vector<std::pair<double, std::string>> frames;
  session.player.step = [&] {
    const double logic = Milliseconds(Engine::Step);
    const bool isIdle = StateName() == "Main" && EventSystem::isEnabled() && Time::frame() % 30 != 0;
    frames.emplace_back(logic + (isIdle ? 0 : Milliseconds([&] { session.renderer.Prepare(); })),
                        StateName());
  };
  for (auto _ : state) Autoplay(session.player).ToGraduation();
  std::ranges::sort(frames, std::greater());
  state.counters["slowest_ms"] = frames.front().first;
  state.counters["frames_over_16_ms"] =
      static_cast<double>(std::ranges::count_if(frames, [](const auto& frame) { return frame.first > 16; }));
  state.counters["frames"] = static_cast<double>(frames.size());
  state.SetLabel("slowest in " + frames.front().second);
}
BENCHMARK(SlowestFrameOfALife)->Iterations(1)->Unit(benchmark::kSecond);

void HeadlessLife(benchmark::State& state) {
  Session session;
  const double start = Time::unscaledNow();
  double wall = 0;
  for (auto _ : state) wall += Milliseconds([&] { Autoplay(session.player).ToGraduation(); });
  state.counters["times_real_time"] = (Time::unscaledNow() - start) * 1000 / wall;
}
BENCHMARK(HeadlessLife)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
