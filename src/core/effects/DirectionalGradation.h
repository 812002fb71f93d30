#pragma once

#include "core/effects/DirectionalEffect.h"

/// Blends a graphic from its own colours at the near end to `color` at the far end.
class DirectionalGradation : public DirectionalEffect {
public:
  Color color;

private:
  Color Recolor(Color own, float progress) override { return Blend(own, color, progress); }
};

namespace TobrenUtils {
using ::DirectionalGradation;
}
