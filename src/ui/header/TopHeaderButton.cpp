/*
 * Builds a header disc that picks between two actions by whether its lock is showing, and a
 * questionnaire button that adds a caption and a way to fade out.
 */
#include "ui/header/TopHeaderButton.h"

#include "core/text/Localize.h"
#include "ui/canvas/HudKit.h"

using namespace kit;

void TopHeaderButton::OnCreated() {
  IconButton(node().name, _icon, _color, _size)
      .Holding({Badge().Bind(_badge).Hidden(), hud::LockMark().Bind(_lock).Hidden()})
      .Bind(_button)
      .OnClick([this] { OnPressed(); })
      .Become(node());
}

void TopHeaderButton::OnPressed() {
  if (const Action action = _lock->isActive() && _onLockedPressed ? _onLockedPressed : _onPressed) action();
}

void TopHeaderButton::SetUnlock(bool isUnlocked) {
  _lock->SetActive(!isUnlocked);
  _button->color = hud::FaceColor(_color, isUnlocked);
}

void QuestionnaireButton::OnCreated() {
  // The base call comes first: it builds the disc on the node that the fade and the tag are then
  // added to.
  TopHeaderButton::OnCreated();
  node().Add<FadeGroup>();
  _label = hud::Tag(Localize("header_questionnaire")).At(Anchor::Bottom, 0, -34).Build(node());
}

void QuestionnaireButton::Hide() {
  // Turned off before the fade, so that a press during its 0.6 seconds does nothing.
  button().interactable = false;
  _label->SetActive(false);
  hud::Fade(*node().Get<FadeGroup>(), false, 0.6f);
}
