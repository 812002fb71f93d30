#pragma once

#include "engine/animation/Animator.h"

/// A stamp's mark on a stamp card. It builds itself.
class StampUI : public Component {
public:
  void Show() { _animator->SetBool("on", true); }
  void Hide() { _animator->SetBool("on", false); }
  /// Brings the stamp down.
  void Play();
  void OnStampAnim();

  void OnCreated() override;

private:
  Handle<Animator> _animator;
};
