#pragma once

#include "engine/particles/ParticleSystem.h"

class TopHeaderUI;

/// The particles of the room's interface.
class UIVfx : public Component {
public:
  explicit UIVfx(Handle<TopHeaderUI> header) : _header(header) {}

  /// A meal is on its way; with its sound, until it is stopped.
  void PlayQorvEffect();
  void StopQorvEffect() { _qorvVfx->Stop(); }
  /// A heart has reached the gauge.
  void PlayQorvShortEffect();
  void PlayFeverEffect() { _feverVfx->Play(); }
  void StopFeverEffect() { _feverVfx->Stop(); }
  void PlaySkillUseVFX() { _skillUseVFX->Play(); }
  void StopSkillUseVFX() { _skillUseVFX->Stop(); }

  void OnCreated() override;

private:
  Handle<TopHeaderUI> _header;
  Handle<ParticleSystem> _qorvVfx, _qorvShortVfx, _feverVfx, _skillUseVFX;
};
