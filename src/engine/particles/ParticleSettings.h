#pragma once

#include <vector>

#include "engine/draw/Sprite.h"

/// A value that each particle draws for itself; a single number is the same for all.
struct FloatRange {
  float min = 0, max = 0;

  constexpr FloatRange(float value = 0) : min(value), max(value) {}
  constexpr FloatRange(float min, float max) : min(min), max(max) {}
};

/// What a particle system sends out. Lengths are in its node's own units: canvas units under a canvas, world
/// units in the room. Times are seconds and angles degrees.
struct ParticleSettings {
  /// Each particle takes one of each. Without pictures it is a square, and without colours white.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;

  /// Plays whenever it becomes active.
  bool playOnEnable = false;
  /// A play sends `burst` particles at once and then `rate` a second for `duration`, and may start over.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;

  /// The box around the node in which particles start.
  Vec2 area{0};
  /// The box in which each burst picks a centre of its own, as fireworks do.
  Vec2 burstArea{0};
  /// Off, particles stay behind when the node moves.
  bool followsNode = false;

  FloatRange lifetime = 1;
  FloatRange speed = 0;
  /// Anticlockwise from the right: 90 is up.
  FloatRange direction{0, 360};
  Vec2 gravity{0};
  /// How quickly the starting speed dies away, per second.
  float drag = 0;

  /// Width at birth, and the factor it reaches at death.
  FloatRange size = 1;
  float endScale = 1;
  FloatRange angle = 0;
  /// Degrees a second.
  FloatRange spin = 0;
  /// The shares of a life spent appearing and vanishing.
  float fadeIn = 0, fadeOut = 0.3f;

  int maxParticles = 200;
};
