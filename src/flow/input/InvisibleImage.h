#pragma once

#include "engine/draw/UIImage.h"

/// Turns its node's image into a placeholder that is neither seen nor pressed.
class InvisibleImage : public Component {
public:
  void OnFirstFrame() override {
    UIImage& image = *node().Get<UIImage>();
    image.sprite = Sprite();
    image.SetColor({0, 0, 0, 0});
    image.raycastTarget = false;
  }
};
