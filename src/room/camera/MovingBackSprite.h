#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tweener.h"

/// Slides the picture on its node along, over and over, so that a pattern seems to scroll without end.
class MovingBackSprite : public Component {
public:
  float finalX = -2.25f, finalY = -2.25f;
  float moveSecs = 2;
  bool playOnStart = true;
  Sprite defaultBackImage;

  void Play() {
    if (_slide.isActive()) return _slide.Play();
    node().SetLocalPosition(Vec3(0));
    _slide = tween()
                 .LocalMove(node(), {finalX, finalY, 0}, moveSecs)
                 .SetEase(Ease::Linear)
                 .SetLoops(Tween::Forever);
  }
  void Stop() { _slide.Pause(); }
  void SetSprite(const Sprite& sprite) { node().GetOrAdd<SpriteRenderer>().sprite = sprite; }

  void OnFirstFrame() override {
    SetSprite(defaultBackImage);
    if (playOnStart) Play();
  }

private:
  Tween _slide;
};
