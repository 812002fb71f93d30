#pragma once

#include "engine/scene/Component.h"

/// Tells the player, once, that the game cannot write its saves.
class SaveWarning : public Component {
public:
  void OnCreated() override;

private:
  Routine<> Tell();

  bool _hasTold = false;
};
