#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// The screen transition: a cover with a round hole that shrinks to nothing and grows again.
class FrameFade : public Component {
public:
  /// The cover stays.
  Routine<> FadeOut(float duration);
  Routine<> FadeIn(float duration);
  void FadeInInstantly();

  void OnCreated() override;

private:
  void MoveHole(float from, float to, float duration, Ease ease);

  Handle<Node> _hole;
  Tween _tween;
};
