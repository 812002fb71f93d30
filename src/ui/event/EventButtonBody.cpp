/*
 * Switches a button between open and locked, and fades it in or out, cutting off presses as a
 * fade-out begins.
 */
#include "ui/event/EventButtonBody.h"

#include "ui/canvas/HudKit.h"

void EventButtonBody::SetUnlock(bool isUnlocked) {
  _lockButton->node().SetActive(!isUnlocked);
  _lockButton->interactable = !isUnlocked;
  _button->interactable = isUnlocked;
}

void EventButtonBody::Fade(bool isShown) {
  _button->interactable = isShown;
  _label->SetActive(isShown);
  hud::Fade(*node().Get<FadeGroup>(), isShown, FadeSeconds);
}
