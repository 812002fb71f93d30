#pragma once

#include "engine/kit/Kit.h"

/// One choice of a menu's grid: a picture over a line of text. It fills the size it is given.
class MenuCellUI : public Component {
public:
  /// The second lies over the first, and is hidden at first.
  Handle<UIImage> iconImageUI, iconImageUI2;
  Handle<UIText> infoTextUI;
  Handle<PressToggle> toggleUI;

  /// With `isCoinInfo` the text is a price.
  virtual void Setup(Sprite icon, std::string_view text, bool isCoinInfo, bool isLocked);
  virtual void OnToggle(bool /*isOn*/) {}
  void SetToggleOn(bool isOn) { toggleUI->SetOn(isOn); }

  void OnCreated() override;

protected:
  Handle<Node> coinIcon, lockImage;
};
