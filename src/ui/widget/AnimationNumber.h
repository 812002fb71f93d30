#pragma once

#include "engine/base/Random.h"
#include "engine/text/UIText.h"
#include "engine/tween/Tweener.h"

/// Makes its node's text count up or down to a new number.
class AnimationNumber : public Component {
public:
  int currentValue() const { return _currentValue; }

  void UpdateUI(int newValue) { node().Get<UIText>()->SetText(std::to_string(_currentValue = newValue)); }

  /// From the number reached, if it is still counting.
  void Play(int newValue, float duration) {
    _tween.Kill();
    _tween = tween().Value<double>(_currentValue, newValue, duration,
                                   [this](double value) { UpdateUI(static_cast<int>(std::lround(value))); });
  }

  void PlayTest() { Play(_currentValue + Random::Range(-100, 300), 1); }

private:
  Tween _tween;
  int _currentValue = 0;
};
