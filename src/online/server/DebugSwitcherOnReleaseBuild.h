#pragma once

#include "engine/scene/Component.h"

/// On the element that carries it, four quick taps ask the service whether the signed-in player's data holds
/// the key "metadata", which the game itself never writes; only a developer's account has it. The answer
/// is only logged and sounded: nothing is switched on.
class DebugSwitcherOnReleaseBuild : public Component {
public:
  /// Taps after the first of a burst, and the game time of the last.
  int tapCount = 0;
  double prevTapTime = 0;

  void OnTapped();

private:
  Routine<> CheckDebugSwitch();
};
