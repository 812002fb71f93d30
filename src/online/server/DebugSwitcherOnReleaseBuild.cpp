/*
 * Counts quick taps and, after enough of them, asks the server for the player's metadata, then
 * logs and sounds the result.
 */
#include "online/server/DebugSwitcherOnReleaseBuild.h"

#include "engine/scene/Time.h"
#include "flow/Mgr.h"
#include "online/server/ServerManager.h"

namespace {

constexpr double QuickTapSecs = 0.16;
constexpr int TapsAfterFirst = 3;

}  // namespace

void DebugSwitcherOnReleaseBuild::OnTapped() {
  const double now = Time::now();
  // Each gap is measured from the tap before. Taps at 10.0, 10.1, 10.2 and 10.3 seconds count 0,
  // 1, 2 and 3, and the last starts the check; a gap of 0.16 or more begins a new burst.
  if (now - prevTapTime >= QuickTapSecs) {
    tapCount = 0;
    prevTapTime = now;
    return;
  }
  ++tapCount;
  prevTapTime = now;
  if (tapCount < TapsAfterFirst) return;
  tapCount = 0;
  prevTapTime = 0;
  StartRoutine(CheckDebugSwitch());
}

Routine<> DebugSwitcherOnReleaseBuild::CheckDebugSwitch() {
  const auto answer = co_await Mgr::Server().FetchMetaData();
  if (answer.isError) co_return Log::Error("{}", answer.errorName());
  if (!answer.content.Find("metadata")) co_return Log::Error("Not found metadata");
  Mgr::Audio().PlaySound(AudioManager::coin, 1);
  Log::Info("Debug Mode が有効になりました.");
  // The error ends the check here and is logged; the game goes on, as after any failed check.
  Log::Error("Force to throw an exception");
}
