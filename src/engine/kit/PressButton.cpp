/*
 * Gives buttons, tabs and switches their sounds and their pressed look. The pointer handlers add
 * sounds to what the base class does, while the look is worked out from the current state in each
 * late frame, so a change of state need not be announced.
 */
#include "engine/kit/PressButton.h"

#include "engine/widgets/Layout.h"

void PressFeel::ShowPress(Node& widget, bool isDown) {
  if (std::exchange(_isDown, isDown) == isDown) return;
  if (!face) return widget.SetLocalScale(isDown ? 0.95f : 1);
  const float lip = isDown ? 0 : Theme::Lip;
  face->SetLip(lip);
  face->node().Get<LayoutGroup>()->padding.bottom = lip;
  // What the face loses below, the widget gains above: 0 and 8 at rest, 8 and 0 when down, so the
  // total height stays.
  widget.Get<LayoutGroup>()->padding.top = Theme::Lip - lip;
  face->node().InvalidateLayout();
}

void PressButton::OnPointerDown() {
  UIButton::OnPointerDown();
  if (isPressed() && pressed_sound) Theme::playSound(pressed_sound);
}

void PressButton::OnPointerClick() {
  if (isInteractable() && clicked_sound) Theme::playSound(clicked_sound);
  UIButton::OnPointerClick();
}

void PressButton::OnLateFrame() {
  ShowPress(node(), isPressed());
  if (face) face->SetColor(interactable ? color : Theme::Muted);
}

void PressToggle::OnPointerDown() {
  UIToggle::OnPointerDown();
  if (isPressed() && !isOn() && pressed_sound) Theme::playSound(pressed_sound);
}

void PressToggle::OnPointerClick() {
  // Asked before the base class handles the click, which may turn the tab on.
  if (isInteractable() && !isOn() && clicked_sound) Theme::playSound(clicked_sound);
  UIToggle::OnPointerClick();
}

void PressToggle::OnLateFrame() {
  ShowPress(node(), isPressed() || (face && isOn()));
  if (face) face->SetColor(!interactable ? Theme::Muted : isOn() ? onColor : offColor);
}

void SwitchToggle::OnPointerClick() {
  UIToggle::OnPointerClick();
  if (isInteractable()) Theme::playSound(Theme::ClickSound);
}

void SwitchToggle::OnLateFrame() {
  const float goal = isOn() ? 1 : 0;
  // The first frame starts at the goal; later ones move by at most 0.15, so a full slide takes
  // seven.
  _slide = std::clamp(goal, _slide.value_or(goal) - 0.15f, _slide.value_or(goal) + 0.15f);
  track->SetColor(Lerp(Theme::Muted, Theme::Mint, *_slide));
  knob->SetAnchoredPosition({(*_slide - 0.5f) * (node().size().x - node().size().y), 0});
}
