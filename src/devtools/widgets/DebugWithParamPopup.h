#pragma once

#include "engine/scene/Node.h"

class InputField;
class UIText;

namespace devtools {

class Picker;
class QorvDebug;

/// Calls any command of the debug menu by name, with a typed argument; it stays open for the next.
class DebugWithParamPopup : public Component {
public:
  Handle<InputField> inputField;
  Handle<Picker> methodDropdown;
  Handle<QorvDebug> menu;

private:
  Handle<UIText> _result;

public:
  void SetupDropdown();
  void OnOkPressed();

  void OnCreated() override;
};

}  // namespace devtools
