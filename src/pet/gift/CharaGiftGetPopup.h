#pragma once

#include "core/tables/Gift.h"
#include "ui/popup/PopUpWindowBase.h"

/// Announces a gift that the player has received. `count` is how many of it they hold now.
class CharaGiftGetPopup : public PopUpWindowBase {
public:
  void Setup(const CharaGift& gift, int count) { Fill("congrats", gift, count); }
  void SetupForSugorokuLapReward(const CharaGift& gift, int count) {
    Fill("sugoroku_lap_bonus_h", gift, count);
  }

  void OnCreated() override;

private:
  void Fill(std::string_view headerKey, const CharaGift& gift, int count);

  Handle<UIImage> _iconImage;
  Handle<UIText> _mainText;
};
