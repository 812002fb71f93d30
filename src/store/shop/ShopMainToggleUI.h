#pragma once

#include "engine/kit/Kit.h"

/// A tab that can be locked and can carry a badge. It has the name of its node.
class ShopMainToggleUI : public Component {
public:
  Handle<PressToggle> toggle;
  /// A locked tab says when it opens instead.
  Action onLockedPressed;

  explicit ShopMainToggleUI(Sprite icon) : _icon(std::move(icon)) {}

  /// A locked tab keeps its caption to itself.
  void UpdateUI(bool isUnlocked, std::string_view buttonText);
  void SetBadge(bool isOn) { _badge->SetActive(isOn); }
  void SetAdsBadge(bool isOn) { _badgeAds->SetActive(isOn); }

  void OnCreated() override;

private:
  Sprite _icon;
  Handle<UIImage> _iconImage;
  Handle<UIText> _text;
  Handle<Node> _badge, _badgeAds, _lockedCover;
};
