/*
 * Powers go through the exponential: Pow scales the half-angle and passes Exp a quaternion with no
 * scalar part; Wobble multiplies in a random tilt.
 */
#include "core/util/QuaternionExtensions.h"

#include "core/util/WAM.h"

namespace {

Vec3 VectorPart(Quat q) {
  return {q.x, q.y, q.z};
}

}  // namespace

Quat Exp(Quat q) {
  const float angle = glm::length(VectorPart(q));
  return Quat(std::cos(angle), std::sin(angle) * Normalized(VectorPart(q))) * std::exp(q.w);
}

Quat Pow(Quat q, float power) {
  const float magnitude = glm::length(q);
  // Half the rotation angle, scaled; the clamp stops a rounded 1.0000001 from making acos return
  // NaN.
  const float angle = std::acos(std::clamp(q.w / magnitude, -1.f, 1.f)) * power;
  return Exp(Quat(0, Normalized(VectorPart(q)) * angle)) * std::pow(magnitude, power);
}

Quat Wobble(Quat q, float degrees) {
  return q * FromEuler({MyRandom::NextGaussian(0, degrees), MyRandom::NextGaussian(0, degrees), 0});
}
