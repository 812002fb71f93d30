#pragma once

#include "engine/kit/Plate.h"
#include "engine/widgets/UIToggle.h"

/// Sinks a widget's plate onto its ink edge. A widget without a face shrinks a little instead.
class PressFeel {
public:
  /// The plate that sinks; its parent is the widget.
  Handle<Plate> face;
  Sound pressed_sound = Theme::PressSound;
  Sound clicked_sound = Theme::ClickSound;

protected:
  void ShowPress(Node& widget, bool isDown);

private:
  bool _isDown = false;
};

/// The game's standard button: it sinks and sounds when pressed, and pales while it is not interactable.
class PressButton : public UIButton, public PressFeel {
public:
  /// The face's colour while interactable.
  Color color = Theme::Mint;

  void OnPointerDown() override;
  void OnPointerClick() override;
  void OnLateFrame() override;
};

/// The game's standard tab: it stays down, and coloured, while it is on.
class PressToggle : public UIToggle, public PressFeel {
public:
  Color onColor = Theme::Sun;
  Color offColor = Theme::Paper;

  void OnPointerDown() override;
  void OnPointerClick() override;
  void OnLateFrame() override;
};

/// An on/off switch whose knob slides across.
class SwitchToggle : public UIToggle {
public:
  Handle<Plate> track;
  Handle<Node> knob;

  void OnPointerClick() override;
  void OnLateFrame() override;

private:
  std::optional<float> _slide;
};
