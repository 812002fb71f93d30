#pragma once

#include "engine/scene/Node.h"

namespace devtools {

class DebugScene;

/// The debug menu: commands that edit the held save data, change the state, spawn room objects, speed up
/// timers and replay flows, all through the game's own public operations.
class QorvDebug : public Component {
public:
  Handle<DebugScene> debug;

  /// Fills the menu the first time only.
  void Setup();

  void OnCreated() override;

private:
  bool _isSetup = false;
};

}  // namespace devtools
