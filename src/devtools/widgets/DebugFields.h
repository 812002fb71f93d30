#pragma once

#include "engine/scene/Node.h"

class InputField;

namespace devtools {

/// Sets the most pictures a second, or the vertical sync, to the whole number typed.
class DebugSetFps : public Component {
public:
  Handle<InputField> valueText, valueTextVsync;

  void SetFps();
  void SetVsync();
  void OnCreated() override;
};

/// Scales the screen so that it is as wide as typed, keeping its shape.
class DebugSetResolution : public Component {
public:
  Handle<InputField> valueText;
  int targetWidth = 0;

  void SetScreenResolution();
  void OnCreated() override;
};

/// Restores another user id's save data from the service, and restarts the game on it.
class DebugLoginUser : public Component {
public:
  Handle<InputField> userIdInputField;

  void Login();
  void OnCreated() override;
};

}  // namespace devtools
