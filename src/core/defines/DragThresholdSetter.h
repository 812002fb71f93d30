#pragma once

#include "engine/scene/Component.h"

/// Sets how far a finger must travel before a press becomes a drag, from the density of the screen.
class DragThresholdSetter : public Component {
public:
  float dragThresholdInch = 0.026f;

  /// In pixels.
  int ThresholdAt(float dpi) const;

protected:
  void OnFirstFrame() override;
};
