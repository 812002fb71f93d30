#pragma once

#include "engine/draw/Drawable.h"

/// Whatever is below it can be seen and pressed only inside its node's rectangle.
class ClipRect : public DrawPart {
public:
  ClipRect() : DrawPart(Role::ClipRect) {}
};
