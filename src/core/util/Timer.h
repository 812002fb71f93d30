#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Time.h"

/// A one-shot alarm on game time, to be polled. Once fired it stays so until it is set again or reset.
class Timer {
public:
  bool isEnabled = false;

  void SetSeconds(float seconds) {
    _nextTime = Time::now() + seconds;
    isEnabled = true;
  }
  void SetRandomSeconds(float from, float to) { SetSeconds(Random::Range(from, to)); }
  /// `error` is a fraction: 0.2 is a fifth either way.
  void SetSecondsWithError(float seconds, float error) {
    SetRandomSeconds(seconds - seconds * error, seconds + seconds * error);
  }
  void Fire() { SetSeconds(0); }
  void Reset() { isEnabled = false; }
  bool isFired() const { return isEnabled && Time::now() > _nextTime; }

private:
  double _nextTime = 0;
};
