#pragma once

#include "core/tables/Gift.h"
#include "ui/popup/PopUpWindowBase.h"

/// Shows a gift close up, and asks whether to give it.
class CharaGiftConfirmPopup : public YesNoPopupBase {
public:
  Action onGivePressed;

  void Setup(const CharaGift& gift, int ownedCount);
  void OnOkPressed() override;

  void OnCreated() override;

private:
  Handle<UIImage> _mainIcon;
  Handle<UIText> _mainText, _sizeValueText;
};
