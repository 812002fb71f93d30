#pragma once

#include "engine/particles/ParticleSystem.h"
#include "ui/popup/PopUpWindowBase.h"

/// Three little ones, a cake and fireworks, over the whole screen.
class BirthdayCongratsPopup : public PopUpWindowBase {
public:
  /// Waits for its turn, plays, and closes at a tap.
  Routine<> StartFlow();

  void OnCreated() override;

private:
  void LetOffFirework();

  Handle<FadeGroup> _whole, _happyBirthday;
  Handle<ParticleSystem> _fireworks;
  Handle<Node> _tapEffect;
};
