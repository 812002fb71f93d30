#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"

/// The turning rays and the confetti around a new form.
class EvolveEffect : public Component {
public:
  /// `center` is where the rays come from.
  void Play(Vec3 center, Color light);
  void Stop();

  void OnCreated() override;

private:
  Handle<SpriteRenderer> _halo, _glow;
  std::vector<Handle<ParticleSystem>> _confetti;
};
