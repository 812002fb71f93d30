#pragma once

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

/// Keeps a decoration gently moving. It owns its node's place, angle and scale, so put it on an inner node.
class IdleMotion : public Component {
public:
  /// How far it swings each way, in canvas units, degrees and shares of its size.
  struct Swing {
    float bob = 0, rock = 0, breath = 0, pulse = 0;
    float period = 2.4f;
    /// In periods, to keep neighbours out of step.
    float lag = 0;
  };

  explicit IdleMotion(Swing swing) : _swing(swing) {}

  void OnFrame() override {
    const double turn = 2 * std::numbers::pi * (Time::unscaledNow() / _swing.period - _swing.lag);
    const auto wave = static_cast<float>(std::sin(turn));
    node().SetAnchoredPosition({0, _swing.bob * wave});
    node().SetAngle(_swing.rock * static_cast<float>(std::cos(turn)));
    node().SetLocalScale(Vec3(1 - _swing.breath * wave, 1 + _swing.breath * wave, 1) *
                         (1 + _swing.pulse * wave));
  }

private:
  Swing _swing;
};
