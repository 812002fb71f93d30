#pragma once

#include "engine/base/Math.h"

// For the magnitude and for scaling there are `glm::length(q)` and `q * s`.
Quat Exp(Quat q);
/// For a rotation: the same axis, `power` times the angle.
Quat Pow(Quat q, float power);
/// Tilted at random about x and y, with that standard deviation.
Quat Wobble(Quat q, float degrees);
