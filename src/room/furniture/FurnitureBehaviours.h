#pragma once

#include "core/tables/FurnitureTemplate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

class Furniture;

// Decoration that moves by itself or on a tap. Each lives on the part that it moves.

/// Adds the behaviour that the settings name to a piece, and ties it to the piece's tap.
void AddFurnitureBehaviour(Furniture& piece, const FurnitureBehaviourData& settings);

/// Bobs up and down.
class FloatMovement : public Component {
public:
  float floatDistance, duration;
  Ease easeType = Ease::InOutSine;

  explicit FloatMovement(const FurnitureBehaviourData& settings)
      : floatDistance(settings.floatDistance.value_or(2)), duration(settings.duration.value_or(2)) {}

  /// From where it is now.
  void RestartFloating();
  void OnCreated() override { RestartFloating(); }

private:
  Tween _floatTween;
};

/// Fades in and out.
class BlinkingTween : public Component {
public:
  float startAlpha, endAlpha, duration;
  Ease easeType = Ease::InOutSine;

  explicit BlinkingTween(const FurnitureBehaviourData& settings)
      : startAlpha(settings.startAlpha.value_or(0.2f)),
        endAlpha(settings.endAlpha.value_or(0.36f)),
        duration(settings.duration.value_or(1.2f)) {}

  void OnCreated() override;
};

/// A pendulum. A finger that lands on its piece holds it aside; let go, it swings until it hangs straight.
class Picture : public Component {
public:
  /// The pull back to straight, and the damping.
  float A, B;

  explicit Picture(const FurnitureBehaviourData& settings)
      : A(settings.A.value_or(30)), B(settings.B.value_or(0.03f)) {}

  void Nudge() { _angularVelocity += _angle < 0 ? -90 : 90; }
  void OnFrame() override;

private:
  bool IsPieceAt(Vec2 screenPoint) const;
  void PointAt(Vec2 screenPoint);
  void Swing();

  /// In degrees, and degrees a second.
  float _angle = 0, _angularVelocity = 0;
  bool _isHeld = false;
};

/// Streams of particles that can be switched on and off.
class ParticleChangeFurniture : public Component {
public:
  explicit ParticleChangeFurniture(FurnitureBehaviourData settings) : _settings(std::move(settings)) {}

  void PlayParticle();
  /// Those in the air live out their time.
  void StopParticle();
  /// Plays for the template's number of seconds.
  void Puff();
  void OnCreated() override;

private:
  FurnitureBehaviourData _settings;
  std::vector<Handle<ParticleSystem>> _particles;
  Tween _stop;
};

/// A sound that goes with the piece's bounce.
class AnimationClipSE : public Component {
public:
  explicit AnimationClipSE(const FurnitureBehaviourData& settings) : _clip(settings.clip) {}

  void OnEventCalled();

private:
  Sound _clip;
};

/// A shy figure that makes itself small for a moment.
class Fennick : public Component {
public:
  void OnTap();
};
