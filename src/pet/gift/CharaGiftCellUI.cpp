/*
 * Builds one cell of the gift grid and refills it with whichever gift the list assigns; a tap
 * hands the current gift to the list's action.
 */
#include "pet/gift/CharaGiftCellUI.h"

#include "engine/kit/Kit.h"
#include "flow/Mgr.h"

void CharaGiftCellUI::OnCreated() {
  using namespace kit;
  Box({Icon({}, 150).Bind(_mainIcon).At(Anchor::Center, 0, 8),
       Icon({}, 48).Bind(_rewardTypeIcon).At(Anchor::TopLeft, 16, -16),
       Label("", Theme::BodyText)
           .Heavy()
           .Right()
           .OneLine()
           .Bind(_textNumOfPossession)
           .Size(150, 56)
           .At(Anchor::BottomRight, -22, 18)})
      .Plated(Theme::White, 36, Theme::Lip)
      .Size(Size.x, Size.y)
      .Tappable("gift")
      .OnClick([this] { OnPressed(); })
      .Become(node());
}

void CharaGiftCellUI::UpdateUI(const CharaGift& gift) {
  // Only the address is kept, so the gift must outlive the cell's use of it. Refilling the cell
  // replaces it, and OnPressed then reports the new gift.
  info = &gift;
  node().name = fmt::format("gift{}", gift.giftId);
  _rewardTypeIcon->sprite = Defines().res.GetRewardTypeIcon(RewardType::CharaGift, gift.giftId);
  _mainIcon->sprite = gift.iconSprite;
  _mainIcon->node().SetLocalScale(Defines().res.GetRewardTypeScale(RewardType::CharaGift));
  _textNumOfPossession->SetText(std::to_string(Mgr::Save().item().GetSizeOfCharaGift(gift.giftId)));
}

void CharaGiftCellUI::OnPressed() {
  if (info && _onPressed) _onPressed(*info);
}
