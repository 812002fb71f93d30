/*
 * Picks a random world point inside the play area, clear of its edges.
 */
#include "ui/canvas/CanvasWorldConverter.h"

#include "engine/base/Random.h"

Vec2 CanvasWorldConverter::GetRandomGamePlayVector2() const {
  const float x = Random::Range(gamePlayLeftX(), gamePlayRightX());
  return {x, Random::Range(gamePlayBottomY(), gamePlayTopY())};
}
