#pragma once

#include "engine/scene/Node.h"

/// The boot scene. It stays loaded afterwards, for its screen frame.
class TransmitScene : public Component {
public:
  /// Closes and opens the screen frame.
  Routine<> FadeOut(float duration);
  Routine<> FadeIn(float duration);
};
