/*
 * Lays out the window that shows a gift with its description and owned count, and turns a yes into
 * a call of `onGivePressed`.
 */
#include "pet/gift/CharaGiftConfirmPopup.h"

#include "core/defines/DefineManager.h"

void CharaGiftConfirmPopup::OnCreated() {
  using namespace kit;
  showClose = true;
  Window("giftConfirm", {Box({Icon({}, 240).Bind(_mainIcon)}).Backed().Height(310), Body().Bind(_mainText),
                         Row({Note(Localize("menu_shop_size_header_piece")), Label().Bind(_sizeValueText)})
                             .Justify(Alignment::Center),
                         Answers(Localize("charaGift_keep"), Localize("charaGift_give"))})
      .Become(node());
}

void CharaGiftConfirmPopup::Setup(const CharaGift& gift, int ownedCount) {
  SetHeader(gift.displayName());
  _mainIcon->sprite = gift.iconSprite;
  _mainIcon->node().SetLocalScale(Defines().res.GetRewardTypeScale(RewardType::CharaGift));
  _mainText->SetText(gift.desc());
  _sizeValueText->SetText(Localize("menu_shop_size_piece", ownedCount));
}

void CharaGiftConfirmPopup::OnOkPressed() {
  // The window is told to close before the callback runs, since the gift list's callback closes
  // the list as well: the top window first, then the one below.
  Close();
  if (onGivePressed) onGivePressed();
}
