#pragma once

#include "core/util/SingletonComponent.h"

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

/// Two numbers that a developer sets by hand for the board game; nothing reads them yet.
class DebugCache : public SingletonComponent<DebugCache> {
public:
  int IndexOfSQuaresWithKoma = 0;
  int LapNum = 0;
};

}  // namespace devtools
