#pragma once

#include "devtools/scenes/TestScene.h"

/// The errand-finished notice, scheduled by hand.
class LocalPushTest : public TestScene {
public:
  Handle<InputField> input;

  /// Schedules the notice in as many seconds as the field holds; anything but a whole number is ignored.
  void OnPressed();

  void OnCreated() override;
};
