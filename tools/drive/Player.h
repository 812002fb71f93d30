#pragma once

#include <functional>

#include "Disk.h"
#include "Stage.h"
#include "engine/Engine.h"

/// A command could not be carried out, or an expectation was not met.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A pair of hands: real input, through the same hit tests as a mouse. Failures throw ScriptError, and so
/// does a fault that the game logs meanwhile.
class Player {
public:
  static constexpr float WatchdogSeconds = 120;

  Disk disk;
  /// Runs one frame. A benchmark puts its measuring here.
  Action step = Engine::Step;

  Player();

  void Step();
  /// Throws the first fault that the game has logged so far, unless VORLAPET_IGNORE_FAULTS is set.
  void ThrowFault() const;
  void Wait(float seconds);
  /// `unmet` says what is still missing, or nothing once the wait is over.
  void Until(const std::function<std::string()>& unmet, float watchdogSeconds = WatchdogSeconds);
  void Away(double seconds);

  /// The target's point; it must be reachable.
  Vec2 Aim(const std::string& target) const;
  /// As a script's `click`: waits until the target can be touched, scrolling to it if need be, then taps it.
  void Click(const std::string& target);
  void Hold(Vec2 point, float seconds);
  void Tap(Vec2 point) { Hold(point, 0); }
  void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);
  void Wheel(Vec2 point, float notches);
  void Type(std::string_view text);
  void Back();

private:
  std::string _fault;
  Connection _log;
};
