// The whole game, played by taps and drawn in software at 540 by 960.

#include <benchmark/benchmark.h>

#include <sstream>

#include "drive/Autoplay.h"
#include "drive/Script.h"
#include "engine/base/ProgramPages.h"
#include "support/GameSession.h"

namespace {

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

/// The frames of whatever is on the screen, against SDL drawing the same triangles alone.
void MeasureFrames(Session& session, benchmark::State& state) {
  for (int i = 0; i < 30; ++i) session.Draw();
  double own = 0, whole = 0, ready = 0, quietFrames = 0;
  for (auto _ : state) {
    const std::size_t before = allocations;
    const double work = Milliseconds([&] { session.StepAndPrepare(); });
    own += work;
    whole += work + session.Redraw();
    quietFrames += allocations == before;
    ready += session.Redraw();
  }
  state.counters["frame_ms"] = whole / static_cast<double>(state.iterations());
  state.counters["own_ms"] = own / static_cast<double>(state.iterations());
  state.counters["times_sdl_alone"] = whole / ready;
  state.counters["frames_without_allocation"] = quietFrames / static_cast<double>(state.iterations());
  state.counters["draw_calls"] = session.renderer.statistics().drawCalls;
}

void FullRoom(benchmark::State& state) {
  Session session;
  session.FillRoom();
  session.player.Wait(30);
  MeasureFrames(session, state);
}
BENCHMARK(FullRoom)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// A neighbour's furnished room, with its pals about and the visit's panel over it.
void VisitRoom(benchmark::State& state) {
  Session session;
  std::istringstream script(
      "play-to visit\nclick menuFriends\nclick randomVisit\nuntil state Friend\nwait 8\n");
  RunScript(session.player, script);
  MeasureFrames(session, state);
}
BENCHMARK(VisitRoom)->Iterations(1200)->Unit(benchmark::kMillisecond);
/// A frame of the cooking class in a full room, cakes falling, against SDL drawing the same triangles.
void Lesson(benchmark::State& state) {
  Session session;
  session.FillRoom();
  std::istringstream script(
      "set inplay.coin 5000\nclick lessonButton\nclick lessonCooking\nclick chosenLesson/decide\n"
      "until state.training.type \"Cooking\"\nwait 12\n");
  RunScript(session.player, script);
  for (int i = 0; i < 30; ++i) session.Draw();
  double own = 0, whole = 0, ready = 0;
  for (auto _ : state) {
    const double work = Milliseconds([&] { session.StepAndPrepare(); });
    own += work;
    whole += work + session.Redraw();
    ready += session.Redraw();
  }
  state.counters["frame_ms"] = whole / static_cast<double>(state.iterations());
  state.counters["own_ms"] = own / static_cast<double>(state.iterations());
  state.counters["times_sdl_alone"] = whole / ready;
  state.counters["draw_calls"] = session.renderer.statistics().drawCalls;
}
BENCHMARK(Lesson)->Iterations(600)->Unit(benchmark::kMillisecond);

/// The room in motion as the window draws it: only what changed, in areas where it can. The pet is fed and
/// petted, hearts fly, a menu opens and closes, and a fever's night falls while the room is dragged both
/// ways. Our own work in a frame is its logic and the making of the triangles of what changed, with the
/// loading of what they show; SDL's is drawing them, which is timed a second time, alone, to compare.
void InMotion(benchmark::State& state) {
  Session session;
  session.FillRoom();
  session.Draw();
  double frames = 0, drawn = 0, whole = 0, drawing = 0, all = 0, slowest = 0;
  double own = 0, withSdl = 0, sdlAlone = 0, slowestOwn = 0, overOwn = 0, feverFrames = 0;
  std::string slowestState;
  session.player.step = [&] {
    const DamageTracker::Damage* damage = nullptr;
    double ownCpu = 0, logic = 0, prepare = 0, draw = 0;
    const std::int64_t number = Time::frame();
    const double frame = Milliseconds([&] {
      const double start = ProcessorMilliseconds();
      Engine::Step();
      logic = ProcessorMilliseconds() - start;
      prepare = Milliseconds([&] { damage = &session.renderer.PrepareChanges(); });
      ownCpu = ProcessorMilliseconds() - start;
      draw = Milliseconds([&] {
        session.renderer.DrawPreparedChanges();
        if (!damage->isNone()) SDL_RenderPresent(session.target.get());
      });
    });
    const double alone = Milliseconds([&] {
      session.renderer.DrawPreparedChanges();
      if (!damage->isNone()) SDL_RenderPresent(session.target.get());
    });
    const std::string name = StateName();
    ++frames;
    feverFrames += name == "Fever";
    drawn += !damage->isNone();
    whole += damage->isWhole;
    drawing += prepare + draw;
    all += frame;
    slowest = std::max(slowest, frame);
    own += frame - draw;
    withSdl += frame;
    sdlAlone += alone;
    overOwn += ownCpu > 16;
    if (ownCpu > slowestOwn) std::tie(slowestOwn, slowestState) = std::pair(ownCpu, name);
    if (ownCpu > 16)
      fmt::print(
          stderr, "  frame {} in {}: {:.1f} ms ({:.1f} logic, {:.1f} drawing; {:.1f} wall), {} pixels made\n",
          number, name, ownCpu, logic, ownCpu - logic, frame, session.renderer.statistics().madePixels);
  };
  std::istringstream script(
      "click menuList \n wait 1 \n click pal2 \n wait 1 \n click close \n play-to room \n wait 2 \n"
      "set inplay.feverStock 1 \n away 0 \n until state Fever \n wait 2.5 \n"
      "drag 430,280 110,280 \n wait 1 \n drag 110,280 430,280 \n until state Main \n play-to room \n wait 2");
  for (auto _ : state) {
    Autoplay(session.player).ToMeal();
    RunScript(session.player, script);
  }
  state.counters["frames"] = frames;
  state.counters["fever_frames"] = feverFrames;
  state.counters["frame_ms"] = all / frames;
  state.counters["drawing_ms"] = drawing / frames;
  state.counters["own_ms"] = own / frames;
  state.counters["times_sdl_alone"] = withSdl / sdlAlone;
  state.counters["slowest_ms"] = slowest;
  state.counters["slowest_cpu_ms"] = slowestOwn;
  state.counters["over_16_cpu_ms"] = overOwn;
  state.counters["drawn_share"] = drawn / frames;
  state.counters["whole_share"] = whole / frames;
  state.SetLabel("slowest in " + slowestState);
}
BENCHMARK(InMotion)->Iterations(1)->Unit(benchmark::kSecond);

/// A frame of a full room just after the program's read-only pages are forgotten, as they are when a screen
/// is left, against the frame before it: what reading them again costs, and what forgetting them costs.
void FrameAfterForgetting(benchmark::State& state) {
  Session session;
  session.FillRoom();
  session.player.Wait(30);
  for (int i = 0; i < 30; ++i) session.Draw();
  const auto frame = [&] {
    const double start = ProcessorMilliseconds();
    session.StepAndPrepare();
    session.Redraw();
    return ProcessorMilliseconds() - start;
  };
  double usual = 0, forgetting = 0, after = 0, slowestAfter = 0;
  for (auto _ : state) {
    usual += frame();
    const double start = ProcessorMilliseconds();
    ProgramPages::Forget();
    forgetting += ProcessorMilliseconds() - start;
    const double next = frame();
    after += next;
    slowestAfter = std::max(slowestAfter, next);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["frame_ms"] = usual / iterations;
  state.counters["forgetting_ms"] = forgetting / iterations;
  state.counters["frame_after_ms"] = after / iterations;
  state.counters["slowest_after_ms"] = slowestAfter;
}
BENCHMARK(FrameAfterForgetting)->Iterations(200)->Unit(benchmark::kMillisecond);

/// Times our own work in every frame that the session plays, with saves flushed to the disk.
class FrameWatch {
public:
  explicit FrameWatch(Session& session) {
    session.Draw();
    session.player.disk.flushes = true;
    session.player.step = [this, &session] {
      const std::size_t before = allocations;
      const double start = ProcessorMilliseconds();
      Frame frame{.number = Time::frame()};
      frame.wall = Milliseconds([&] {
        Engine::Step();
        frame.logic = ProcessorMilliseconds() - start;
        session.renderer.Prepare();
      });
      frame.processor = ProcessorMilliseconds() - start;
      const Renderer::Statistics drawn = session.renderer.statistics();
      frame.madePixels = drawn.madePixels;
      frame.decodedPixels = drawn.decodedPixels;
      frame.letterPixels = drawn.letterPixels;
      frame.allocations = allocations - before;
      frame.state = StateName();
      _frames.push_back(std::move(frame));
    };
  }

  /// The wall clock also counts the waits for the disk, and for whatever else the machine is doing.
  /// The frames whose own work is within 2 ms of 16 or over are listed, with what they did.
  void Report(benchmark::State& state) const {
    const auto countSlow = [&](double Frame::* time) {
      return static_cast<double>(std::ranges::count_if(_frames, [](double ms) { return ms > 16; }, time));
    };
    const Frame slowest = std::ranges::max(_frames, {}, &Frame::processor);
    state.counters["frames"] = static_cast<double>(_frames.size());
    state.counters["slowest_ms"] = std::ranges::max(_frames, {}, &Frame::wall).wall;
    state.counters["over_16_ms"] = countSlow(&Frame::wall);
    state.counters["slowest_cpu_ms"] = slowest.processor;
    state.counters["over_16_cpu_ms"] = countSlow(&Frame::processor);
    state.SetLabel("slowest in " + slowest.state);
    for (const Frame& frame : _frames) {
      if (frame.processor <= 14) continue;
      fmt::print(
          stderr,
          "  frame {} in {}: {:.1f} ms ({:.1f} logic, {:.1f} drawing; {:.1f} wall), {} pixels made ({} "
          "decoded in the frame, {} of letters), {} allocations\n",
          frame.number, frame.state, frame.processor, frame.logic, frame.processor - frame.logic, frame.wall,
          frame.madePixels, frame.decodedPixels, frame.letterPixels, frame.allocations);
    }
  }

private:
  struct Frame {
    std::int64_t number = 0;
    double processor = 0, logic = 0, wall = 0;
    int madePixels = 0, decodedPixels = 0, letterPixels = 0;
    std::size_t allocations = 0;
    std::string state;
  };

  std::vector<Frame> _frames;
};

void SlowestFrameOfALife(benchmark::State& state) {
  Session session;
  Autoplay(session.player).ToRoom();
  FrameWatch watch(session);
  for (auto _ : state) Autoplay(session.player).ToGraduation();
  watch.Report(state);
}
BENCHMARK(SlowestFrameOfALife)->Iterations(1)->Unit(benchmark::kSecond);

/// Each script is played in a full room, and is the first to show its screens.
void SlowestFrameLate(benchmark::State& state, const char* commands) {
  Session session;
  session.FillRoom();
  FrameWatch watch(session);
  std::istringstream script(commands);
  for (auto _ : state) RunScript(session.player, script);
  watch.Report(state);
  state.counters["peak_mb"] = Megabytes("VmHWM:");
}
#define LATE_SCRIPT(name, commands) \
  BENCHMARK_CAPTURE(SlowestFrameLate, name, commands)->Iterations(1)->Unit(benchmark::kSecond)
LATE_SCRIPT(pals, "click menuList \n wait 1 \n click pal2 \n wait 1 \n click close \n wait 1");
LATE_SCRIPT(furniture, "click menuFurniture \n wait 1 \n click furniture3 \n wait 1");
LATE_SCRIPT(shop, "click menuShop \n wait 1 \n click shopItemTab \n wait 1 \n click shop6 \n wait 1");
LATE_SCRIPT(layout, "click layout \n wait 2 \n click layoutDone \n play-to room");
LATE_SCRIPT(settings, "click config \n wait 1");
LATE_SCRIPT(life, "play-to graduation");
LATE_SCRIPT(event,
            "play-to event \n wait 1 \n click eventItem0 \n wait 1 \n click no \n wait 1 \n play-to room");
// Four weeks on, the board game is held.
LATE_SCRIPT(
    board,
    "away 2333000 \n play-to room \n set item.sizeOfDiceCard {\"22\":3} \n play-to board \n play-to room");
LATE_SCRIPT(missions, "click menuMissions \n wait 1 \n click normalMissionTab \n wait 1");
// The menus' tours have sent a pal on the short errand by then: it comes home first.
LATE_SCRIPT(
    errand,
    "play-to errand \n play-to room \n click errand \n wait 1 \n click errandLong \n wait 1 \n click "
    "errandStart/ok \n play-to room \n"
    "set play.shopping.finishDate \"2026-06-15T00:00:00\" \n wait 1.5 \n click errand \n"
    "until state Shopping \n wait 0.5 \n click skip \n until \"came home\" \n click ok \n play-to room");
LATE_SCRIPT(dictionary, "click dictionary \n until state Dictionary \n wait 1 \n click dictSwitch \n wait 1");
LATE_SCRIPT(
    fortune,
    "click menuFortune \n wait 1 \n click fortuneDraw7 \n until fortuneAgain \n wait 1 \n click close \n "
    "wait 1 \n click fortuneDraw1 \n until fortuneAgain \n click close \n click fortuneDetail \n wait 1");
LATE_SCRIPT(stamps, "away 90000 \n until dailyBonus \n wait 3 \n click ok \n play-to room");
LATE_SCRIPT(lesson, "play-to lesson Cooking");
LATE_SCRIPT(friends, "play-to visit");
LATE_SCRIPT(news, "play-to news");
LATE_SCRIPT(packs, "click menuShop \n wait 1 \n click shopPackTab \n wait 1 \n click shop200 \n wait 1");

void HeadlessLife(benchmark::State& state) {
  Session session;
  const double start = Time::unscaledNow();
  double wall = 0;
  for (auto _ : state) wall += Milliseconds([&] { Autoplay(session.player).ToGraduation(); });
  state.counters["times_real_time"] = (Time::unscaledNow() - start) * 1000 / wall;
}
BENCHMARK(HeadlessLife)->Iterations(2)->Unit(benchmark::kSecond);

/// A photo of a full room, with the window's own renderer and without one: how far the process grows while it
/// is taken, and what it still holds afterwards, against the frame it shows (540 by 960, 1.98 MB). The growth
/// is read exactly, over and over while the photo is taken (`PeakSampler`); the kernel's own peak, reset
/// before each photo, is shown beside it, off by up to 128 KB a core either way. A block as large as the
/// frame, written through and freed, is measured the same way first, to show what the measure sees of the
/// frame alone. What is left is split out for the pages of the program and its libraries, which the photo's
/// code brings back after leaving a screen gave them back, and which the next screen left gives back again.
void Photo(benchmark::State& state, bool withWindow) {
  Session session;
  session.FillRoom();
  session.player.Wait(2);
  session.Draw();
  const auto resetPeak = [] { std::ofstream("/proc/self/clear_refs") << "5"; };
  PeakSampler sampler;
  // The measures' own first reads bring in pages of the program that leaving a screen gave back.
  for (int i = 0; i < 2; ++i) {
    benchmark::DoNotOptimize(Megabytes("VmRSS:") + Megabytes("VmHWM:") + sampler.Peak().all);
  }
  double frameAlone = 0;
  for (int i = 0; i < 3; ++i) {
    const PeakSampler::Held before = sampler.Restart();
    {
      std::vector<Pixel> frame(540 * 960, Pixel{1, 2, 3, 4});
      benchmark::DoNotOptimize(frame.data());
    }
    frameAlone = std::max(frameAlone, sampler.Peak().all - before.all);
  }
  double during = 0, duringOwn = 0, after = 0, afterInFiles = 0, kernelPeak = 0;
  for (auto _ : state) {
    const PeakSampler::Held before = sampler.Restart();
    const double kernelBefore = Megabytes("VmRSS:"), filesBefore = Megabytes("RssFile:");
    resetPeak();
    {
      const Bitmap photo = withWindow ? Renderer::Capture() : Renderer::CaptureOffscreen();
      benchmark::DoNotOptimize(photo.pixels().data());
    }
    kernelPeak = std::max(kernelPeak, Megabytes("VmHWM:") - kernelBefore);
    const PeakSampler::Held peak = sampler.Peak();
    during = std::max(during, peak.all - before.all);
    duringOwn = std::max(duringOwn, peak.own - before.own);
    after = std::max(after, Megabytes("VmRSS:") - kernelBefore);
    afterInFiles = std::max(afterInFiles, Megabytes("RssFile:") - filesBefore);
  }
  state.counters["growth_during_mb"] = during;
  state.counters["growth_without_files_mb"] = duringOwn;
  state.counters["kernel_peak_mb"] = kernelPeak;
  state.counters["left_after_mb"] = after;
  state.counters["left_in_files_mb"] = afterInFiles;
  state.counters["frame_mb"] = 540.0 * 960 * 4 / 1024 / 1024;
  state.counters["frame_alone_mb"] = frameAlone;
  // Both ways must show the same picture.
  const Bitmap window = Renderer::Capture(), own = Renderer::CaptureOffscreen();
  double unlike = 0;
  for (std::size_t i = 0; i < own.pixels().size(); ++i) {
    const Pixel a = window.pixels()[i], b = own.pixels()[i];
    unlike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
  }
  state.counters["pixels_unlike_window"] = unlike;
}
BENCHMARK_CAPTURE(Photo, window, true)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Photo, noWindow, false)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
