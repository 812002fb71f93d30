#pragma once

#include "engine/draw/UIImage.h"

/// A pill that fills from the left.
class GaugeBar : public Component {
public:
  /// From 0 to 1.
  float value = 0;
  Handle<UIImage> bar;

  void OnLateFrame() override {
    // Never narrower than it is tall, so that it stays a pill.
    Node& fill = bar->node();
    const float filled = Clamp01(value);
    fill.SetActive(filled > 0);
    fill.SetAnchors({0, 0}, {filled, 1});
    fill.SetSizeDelta({fill.size().y * (1 - filled), 0});
  }
};
