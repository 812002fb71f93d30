#pragma once

#include "engine/draw/Canvas.h"

/// Makes the canvas on its node scale by height on a tablet, and by width on anything taller.
class TabletMatching : public Component {
public:
  explicit TabletMatching(bool isTablet) : _isTablet(isTablet) {}

  void AdjustMatchWidthOrHeight() {
    Canvas& canvas = *node().Get<Canvas>();
    canvas.match = _isTablet ? Canvas::Match::Height : Canvas::Match::Width;
    canvas.Fit();
  }

  void OnCreated() override { AdjustMatchWidthOrHeight(); }

private:
  bool _isTablet;
};
