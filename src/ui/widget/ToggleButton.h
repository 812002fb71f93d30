#pragma once

#include "engine/draw/Graphic.h"
#include "engine/widgets/UIButton.h"

/// Makes the button on its node an on/off switch that shows one of two graphics.
class ToggleButton : public Component {
public:
  /// On a click, not on SetOn.
  Signal<bool> onValueChanged;

  /// Without an off graphic, the button's own is used.
  explicit ToggleButton(Handle<Graphic> onGraphic, Handle<Graphic> offGraphic = {})
      : _onGraphic(onGraphic), _offGraphic(offGraphic) {}

  bool isOn() const { return _isOn; }

  void SetOn(bool isOn) {
    _isOn = isOn;
    _onGraphic->SetEnabled(isOn);
    _offGraphic->SetEnabled(!isOn);
  }

  void OnCreated() override {
    if (!_offGraphic) _offGraphic = node().Get<Graphic>();
    SetOn(_isOn);
    Listen(node().Get<UIButton>()->onClick, [this] {
      SetOn(!_isOn);
      onValueChanged.Emit(_isOn);
    });
  }

private:
  Handle<Graphic> _onGraphic, _offGraphic;
  bool _isOn = false;
};
