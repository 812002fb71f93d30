/*
 * Turns commands into input events and runs the engine frame by frame, so that the game gets to
 * see each event. All frames go through Step, which afterwards throws the fault that the log
 * listener has noted, if there is one.
 */
#include "Player.h"

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

Player::Player()
    : _log(Log::onLine().Connect([this](LogLevel level, std::string_view line) {
        // The first fault is kept and not cleared, so later steps throw it again.
        if (level == LogLevel::Fault && _fault.empty()) _fault = line;
      })) {}

void Player::Step() {
  step();
  ThrowFault();
}

void Player::ThrowFault() const {
  if (!_fault.empty() && !std::getenv("VORLAPET_IGNORE_FAULTS")) throw ScriptError(_fault);
}

void Player::Wait(float seconds) {
  // Zero seconds run no frame, so a Tap is just press, frame, release, frame.
  for (int frames = RoundToInt(seconds / Time::Step); frames > 0; --frames) Step();
}

void Player::Until(const std::function<std::string()>& unmet, float watchdogSeconds) {
  const double deadline = Time::unscaledNow() + watchdogSeconds;
  // Asked before the first frame, so a condition that already holds costs no time.
  for (std::string reason = unmet(); !reason.empty(); reason = unmet()) {
    if (Time::unscaledNow() > deadline)
      throw ScriptError(fmt::format("after {} seconds: {}", watchdogSeconds, reason));
    Step();
  }
}

void Player::Away(double seconds) {
  Engine::SetPaused(true);
  Clock::Advance(TimeSpan::FromSeconds(seconds));
  Engine::SetPaused(false);
  Step();
}

Vec2 Player::Aim(const std::string& target) const {
  const std::optional<Stage::Spot> spot = Stage::Locate(target);
  if (!spot) throw ScriptError(target + " is not there");
  if (!spot->isReachable()) throw ScriptError(target + " cannot be touched: " + spot->obstacle);
  return spot->point;
}

void Player::Click(const std::string& target) {
  Until([&]() -> std::string {
    // Repeated on each turn, because the target may appear only after some frames.
    Stage::Reveal(target);
    const std::optional<Stage::Spot> spot = Stage::Locate(target);
    return !spot ? target + " is not there" : spot->obstacle;
  });
  Tap(Aim(target));
}

void Player::Hold(Vec2 point, float seconds) {
  Input::Press(0, point);
  Step();
  Wait(seconds);
  Input::Release(0);
  Step();
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
  Input::Press(0, from);
  Step();
  // At least one move, so that a drag of zero seconds still arrives. Four frames would move to
  // 1/4, 1/2, 3/4 and then all of the way.
  const int frames = std::max(RoundToInt(seconds / Time::Step), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Move(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Wait(0.15f);  // So that nothing is flung.
  Input::Release(0);
  Step();
}

void Player::Wheel(Vec2 point, float notches) {
  Input::Move(0, point);
  Input::TurnWheel(notches);
  Step();
}

void Player::Type(std::string_view text) {
  Input::Type(text);
  Step();
}

void Player::Back() {
  Input::PressKey(Key::Back);
  Step();
}
