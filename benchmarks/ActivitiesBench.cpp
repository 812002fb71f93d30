// The whole game over eight simulated hours that use every activity, drawn in software at 540 by 960. A
// program of its own, since a process's peak memory never comes down.

#include <benchmark/benchmark.h>

#include <sstream>

#include "drive/Autoplay.h"
#include "drive/Script.h"
#include "engine/scene/Scenes.h"
#include "flow/Mgr.h"
#include "flow/boot/TransmitScene.h"
#include "support/GameSession.h"

namespace {

/// The event whose board game the hours play.
constexpr int BoardEvent = 22;

/// Eight hours in a full room, each hour going once through every activity, and playing on between them.
/// Every frame of the activities is drawn, as a window draws them, and while playing on between them one
/// frame a second, and every frame of a screen transition or while the last drawn left something under a
/// cover: what a cover hides is made a little each frame and shown as it lifts, where a frame drawn a
/// second later would make the whole next screen at once. Our own work in each frame (its logic, and in a
/// drawn frame the making of its triangles with the loading of what they show) is timed, and every frame
/// within 2 ms of 16 is listed with the activity that played it.
void EightActiveHours(benchmark::State& state) {
  constexpr const char* Activities[] = {"play-to lesson",
                                        "play-to fortune 7",
                                        "play-to mission",
                                        "play-to errand",
                                        "play-to errand",
                                        "play-to dictionary",
                                        "play-to visit",
                                        "play-to news",
                                        "play-to event",
                                        "play-to board",
                                        "click menuShop \n click shopPackTab \n wait 1",
                                        "click menuFurniture \n wait 1",
                                        "click menuList \n wait 1",
                                        "play-to graduation"};
  // The shipped schedule holds, on the sessions' date, an event without a board game. The board's event is
  // held over the whole month instead, as the board's play script holds it: its square and shop are reached
  // through the board, so both are played each hour.
  Session::HoldEvent(fmt::format(R"({{"eventId": {}, "startDateStr": "2026-06-01 00:00:00", )"
                                 R"("endDateStr": "2026-06-30 23:59:59"}})",
                                 BoardEvent));
  Session session;
  session.FillRoom();
  // The room's first picture is the launch's, which `Launch` measures.
  session.Draw();
  std::string_view playing = "filling the room";
  double slowest = 0, over = 0, frames = 0, drawnFrames = 0;
  std::string slowestWhere;
  bool isActive = false, wasCovered = false;
  Handle<TransmitScene> frame;
  session.player.step = [&] {
    const std::int64_t number = Time::frame();
    const double start = ProcessorMilliseconds();
    Engine::Step();
    const double logic = ProcessorMilliseconds() - start;
    if (!frame) frame = Scenes::Find<TransmitScene>();
    const bool draws = isActive || number % 60 == 0 || wasCovered || (frame && frame->isShutting());
    if (draws) session.renderer.Prepare();
    const double own = ProcessorMilliseconds() - start;
    if (draws) wasCovered = session.renderer.statistics().hiddenFaces > 0;
    // The pixels are filled once a second; that is SDL's work, and the same whatever the game shows.
    if (number % 60 == 0) {
      session.renderer.Redraw();
      SDL_RenderPresent(session.target.get());
    }
    ++frames;
    drawnFrames += draws;
    over += own > 16;
    if (own <= std::min(slowest, 14.0)) return;
    const std::string where = fmt::format("{} in {}", playing, StateName());
    if (own > slowest) std::tie(slowest, slowestWhere) = std::pair(own, where);
    const Renderer::Statistics drawn = session.renderer.statistics();
    if (own > 14)
      fmt::print(
          stderr,
          "  frame {}, {}: {:.1f} ms ({:.1f} logic, {:.1f} drawing{}), {} pixels made ({} decoded in the "
          "frame, {} of letters)\n",
          number, where, own, logic, own - logic, draws ? "" : ", not drawn", draws ? drawn.madePixels : 0,
          draws ? drawn.decodedPixels : 0, draws ? drawn.letterPixels : 0);
  };
  const double start = Time::unscaledNow();
  double failures = 0, peak = 0, boardTurns = 0, cardsSpent = 0, gemsSpent = 0;
  // Which activity raised the peak, and what is held just after it, tell what to look at.
  const auto notePeak = [&](int hour, std::string_view activity) {
    if (const double now = Megabytes("VmHWM:"); now > peak + 0.5) {
      peak = now;
      const MemoryShare share;
      const Renderer::Statistics drawn = session.renderer.statistics();
      fmt::print(stderr,
                 "  hour {}, {}: peak {:.1f} MB; now {:.1f}: atlas {} pages of {} rows, heap {:.1f} "
                 "({:.1f} in use), large blocks {:.1f}, files {:.1f}\n",
                 hour, activity, peak, Megabytes("VmRSS:"), drawn.atlasPages, drawn.atlasRows,
                 share.smallHeld, share.smallLive, share.largeBlocks, share.files);
    }
  };
  for (auto _ : state) {
    for (int hour = 1; hour <= 8; ++hour) {
      isActive = true;
      for (const char* activity : Activities) {
        playing = activity;
        std::istringstream script(fmt::format("{}\nplay-to room\n", activity));
        const bool isBoard = std::string_view(activity) == "play-to board";
        const SugorokuData before = Mgr::Save().play().sugoroku;
        const int cards = Mgr::Save().item().GetSizeOfDiceCard(BoardEvent), gems = Mgr::Save().item().gem();
        try {
          RunScript(session.player, script);
          // A turn moves the piece; what paid for it is counted too.
          const SugorokuData& after = Mgr::Save().play().sugoroku;
          if (isBoard && (after.indexOfCurrentStandSquare != before.indexOfCurrentStandSquare ||
                          after.lapNum != before.lapNum)) {
            ++boardTurns;
            cardsSpent += cards - Mgr::Save().item().GetSizeOfDiceCard(BoardEvent);
            gemsSpent += gems - Mgr::Save().item().gem();
          }
        } catch (const std::exception& error) {
          // A board without dice cards or gems, say: the hour plays on.
          ++failures;
          fmt::print(stderr, "  hour {}, {}: {}\n", hour, activity, error.what());
          std::istringstream home("play-to room\n");
          RunScript(session.player, home);
        }
        notePeak(hour, activity);
      }
      playing = "playing on";
      isActive = false;
      while (Time::unscaledNow() - start < hour * 3600) Autoplay(session.player).ToMeal();
      notePeak(hour, "playing on");
      if (hour % 2 == 0) {
        const MemoryShare share;
        state.counters[fmt::format("mb_at_hour_{}", hour)] = Megabytes("VmRSS:");
        state.counters[fmt::format("files_mb_at_hour_{}", hour)] = share.files;
        state.counters[fmt::format("heap_held_mb_at_hour_{}", hour)] = share.smallHeld;
        state.counters[fmt::format("heap_live_mb_at_hour_{}", hour)] = share.smallLive;
        state.counters[fmt::format("large_blocks_mb_at_hour_{}", hour)] = share.largeBlocks;
      }
    }
  }
  state.counters["activities_not_played"] = failures;
  state.counters["board_turns"] = boardTurns;
  state.counters["board_dice_cards_spent"] = cardsSpent;
  state.counters["board_gems_spent"] = gemsSpent;
  state.counters["frames"] = frames;
  state.counters["drawn_frames"] = drawnFrames;
  state.counters["slowest_cpu_ms"] = slowest;
  state.counters["over_16_cpu_ms"] = over;
  state.SetLabel("slowest: " + slowestWhere);
  state.counters["peak_mb"] = Megabytes("VmHWM:");
}
BENCHMARK(EightActiveHours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
