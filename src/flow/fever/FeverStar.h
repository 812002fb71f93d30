#pragma once

#include "room/heart/Heart.h"

class ParticleSystem;

/// The heart of a fever: it falls in fast, bounces dully, and is worth a tap like any other.
class FeverStar : public Heart {
public:
  void Setup() override;
  bool OnTapped(Main& main) override;
  /// Stops its sparkle and fades it out.
  void HideBody();

  void OnCreated() override;
  void OnFrame() override;

private:
  void OnContact(const Contact& contact) override;

  Handle<ParticleSystem> _twinkle;
};
