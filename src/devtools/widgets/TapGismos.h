#pragma once

#include "engine/scene/Component.h"

class UIText;

namespace devtools {

/// Marks the point of the room under a held pointer, with its world position.
class TapGismos : public Component {
public:
  Handle<UIText> positionText;
  Handle<Node> sphere;

  void OnCreated() override;
  void OnFrame() override;

private:
  bool _wasHeld = false;
};

}  // namespace devtools
