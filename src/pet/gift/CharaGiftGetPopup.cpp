/*
 * Builds the window that announces a received gift, with a notification sound, and fills in its
 * icon, name and count.
 */
#include "pet/gift/CharaGiftGetPopup.h"

#include "core/audio/AudioManager.h"
#include "core/defines/DefineManager.h"
#include "ui/widget/PrizeStage.h"

void CharaGiftGetPopup::OnCreated() {
  using namespace kit;
  soundOnShow = AudioManager::notification;
  Window("giftGet",
         {PrizeStage::Around(Box({Icon({}, 240).Bind(_iconImage)})), Body().Bind(_mainText), OkButton()})
      .Become(node());
}

// `headerKey` is a key for Localize, not finished text; it is the one thing in which the two
// public setups differ.
void CharaGiftGetPopup::Fill(std::string_view headerKey, const CharaGift& gift, int count) {
  SetHeader(Localize(headerKey));
  _iconImage->sprite = gift.iconSprite;
  _iconImage->node().SetLocalScale(Defines().res.GetRewardTypeScale(RewardType::CharaGift));
  _mainText->SetText(Localize("charaGift_popup_content", gift.displayName(), count));
}
