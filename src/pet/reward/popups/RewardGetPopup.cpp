/*
 * Shows a reward as one picture and one text; each way of setting it up ends in Show, which writes
 * to the two handles bound in OnCreated.
 */
#include "pet/reward/popups/RewardGetPopup.h"

#include "ui/widget/PrizeStage.h"

using namespace kit;

void RewardGetPopup::OnCreated() {
  BuildDialog("rewardGet", "reward_get_header",
              {PrizeStage::Around(Icon({}, 250).Bind(icon_image)), Body().Bind(main_text)});
}

void RewardGetPopup::Setup(const RewardInfo& row, const std::string& name, const Sprite& icon, int size,
                           int newSize) {
  // The row gives only the text key here. The picture is the caller's, and the name comes first
  // among the arguments of the text.
  Show(icon, Localize(row.rewardTextKey, name, size, newSize));
}

void RewardGetPopup::SetupFor5thDoubleBalloon(const RewardInfo& row, int oldNum, int doubledNum,
                                              int totalNum) {
  // Here the text key is fixed, so the row gives only the picture.
  Show(row.iconSprite, Localize("r_event_candy_doubling_receive", oldNum, doubledNum, totalNum));
}

void RewardGetPopup::Show(Sprite icon, std::string_view text) {
  icon_image->sprite = std::move(icon);
  main_text->SetText(text);
}
