#pragma once

#include <random>

#include "engine/draw/Drawable.h"
#include "engine/particles/ParticleSettings.h"

/// Small pictures that fly in its node's x-y plane, in the world or under a canvas. They end when it is
/// disabled. It has random numbers of its own, so decoration never changes the game's draws.
class ParticleSystem : public WorldDrawable {
public:
  ParticleSettings settings;

  explicit ParticleSystem(ParticleSettings initial = {});

  /// Starts from the beginning; particles in flight stay.
  void Play();
  /// Sends no more; those in flight live out their time.
  void Stop() { _isEmitting = _shouldPlay = false; }
  void Clear() { _particles.clear(); }
  void Emit(int count);

  int particleCount() const { return static_cast<int>(_particles.size()); }
  bool isPlaying() const { return _shouldPlay || _isEmitting || !_particles.empty(); }

  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

private:
  /// Holds only what is fixed at birth; where it is follows from its age, and is worked out when drawn.
  struct Particle {
    Sprite sprite;
    Color color;
    Vec3 emitterPosition;
    Vec2 start, velocity;
    float lifetime, size, angle, spin;
    float age = 0;
  };

  void Paint(Painter& painter, const View& view) override;
  void Advance(float seconds);
  void Spawn(Vec2 center);
  float Pick(FloatRange range);
  Vec2 PickInside(Vec2 box) { return Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * box; }
  template <class T>
  T PickAmong(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[_random() % choices.size()];
  }
  Vec2 PositionOf(const Particle& particle) const;
  float OpacityAt(float progress) const;

  std::vector<Particle> _particles;
  std::minstd_rand _random{static_cast<unsigned>(instanceId()) * 2654435761u};
  /// Playing on enable waits for the frame, by when the node has been put in its place.
  bool _shouldPlay = false;
  bool _isEmitting = false;
  float _elapsed = 0, _owed = 0;
};
