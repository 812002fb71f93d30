#pragma once

#include "engine/particles/ParticleSystem.h"

class EvolveEffect;
class TapEffect;

/// The room's little showers of hearts.
class Effect : public Component {
public:
  Handle<EvolveEffect> evolve;
  Handle<TapEffect> tapEffect;

  /// At a point of the room.
  void PlayHeartEffect(Vec3 position) { _hearts.PlayNext(position); }
  void PlaySmallHeartEffect(Vec3 position) { _smallHearts.PlayNext(position); }
  /// At a point of the interface camera's world.
  void PlayTapHeartEffect(Vec3 position, int count);

  void OnCreated() override;

private:
  struct Ring {
    std::vector<Handle<ParticleSystem>> systems;
    size_t currentIndex = 0;

    void PlayNext(Vec3 position);
  };

  ParticleSystem& AddSystem(std::string name, const ParticleSettings& settings);

  Ring _hearts, _smallHearts;
  Handle<ParticleSystem> _tapHeart;
};
