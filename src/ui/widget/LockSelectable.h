#pragma once

#include "engine/kit/Kit.h"

/// Switches off the button or toggle on its node, and hangs a padlock on it.
class LockSelectable : public Component {
public:
  bool isLocked() const { return !node().Get<Selectable>()->interactable; }

  void SetUnlocked(bool isUnlocked) {
    node().Get<Selectable>()->interactable = isUnlocked;
    _lockObject->SetActive(!isUnlocked);
  }

  void OnCreated() override {
    _lockObject = kit::Icon("icon/lock", 56).At(kit::Anchor::TopRight, 8, 12).Hidden().Build(node());
  }

private:
  Handle<Node> _lockObject;
};
