#pragma once

#include "engine/kit/Kit.h"

class FlagData;
struct PlayData;

/// The errand button of the room: locked, ready to send a pal, counting down, or calling the pal home.
class ShoppingButton : public Component {
public:
  void SetOnClick(Action action) { _onPressed = std::move(action); }
  void OnPressed();
  void SetUnlock(bool isUnlocked);
  void UpdateUI(const PlayData& play, const FlagData& flag);

  void OnCreated() override;

private:
  Handle<PressButton> _button;
  Handle<Node> _lockButton, _badge, _adsBadge;
  Handle<UIText> _bottomText;
  Handle<UIImage> _iconImage;
  Action _onPressed;
};
