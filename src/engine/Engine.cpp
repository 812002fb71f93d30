/*
 * Runs one frame in a fixed order: time and input first, then the requested scenes, physics,
 * events, components, tweens and routines, with late frames and layout after them. Objects marked
 * for destruction go last, after the routines that wait for the frame's end.
 */
#include "engine/Engine.h"

#include "engine/base/DateTime.h"
#include "engine/base/Guarded.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Layout.h"

namespace {

bool isInBackground = false;
bool shouldQuit = false;

}  // namespace

void Engine::Step() {
  Time::Advance();
  Clock::Advance(TimeSpan::FromSeconds(Time::Step));
  Input::BeginFrame();
  Scenes::BuildRequested();

  Physics::Step();
  EventSystem::Step();
  Scenes::RunFrame();
  Tweens::Step();
  Routines::Resume(Wait::Phase::Frame);
  Scenes::RunLateFrame();
  Guarded([] { LayoutPass::Run(Scenes::root()); });

  Routines::Resume(Wait::Phase::FrameEnd);
  Scenes::DestroyDoomed();
}

void Engine::SetPaused(bool isPaused) {
  // Setting the state it already has returns here, so components hear of each change once.
  if (std::exchange(isInBackground, isPaused) == isPaused) return;
  if (isPaused) Input::CancelTouches();
  for (const auto& component : Scenes::FindAll<Component>())
    Guarded([&] { component->OnAppPause(isPaused); });
}

bool Engine::isPaused() {
  return isInBackground;
}
void Engine::RequestQuit() {
  shouldQuit = true;
}
bool Engine::isQuitRequested() {
  return shouldQuit;
}

void Engine::Shutdown() {
  Scenes::Clear();
  Tweens::Step();
  Routines::Resume(Wait::Phase::Frame);
  Input::Reset();
  EventSystem::Reset();
  // These statics outlive the scenes; left alone, the next game would start at the old time scale,
  // or already paused or quitting.
  Time::scale = 1;
  isInBackground = shouldQuit = false;
}

void Engine::RestartTime() {
  Time::_frame = 0;
  Time::_now = 0;
}
