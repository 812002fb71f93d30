/*
 * Draws one gift as a row with its first reward, name and deadline, and passes a tap on its button
 * to `onReceived`. `UpdateUI` fills the texts bound in `OnCreated`, so the row must be created
 * first.
 */
#include "online/gifts/GiftBoxRowUI.h"

#include "pet/reward/RewardRow.h"
#include "ui/canvas/HudKit.h"

namespace {

std::string Headline(const QorvReward& reward) {
  const RewardInfo* row = reward.info;
  // A reward without an info row, or of a kind that has no value, is shown by name alone.
  if (!row || !row->hasValue) return reward.rewardName();
  return fmt::format("{} {}{}{}", reward.rewardName(), row->opText, hud::Grouped(reward.value),
                     row->unitText());
}

std::string DeadlineLine(DateTime limit) {
  // A default-made date stands for a gift that does not expire.
  if (limit == DateTime()) return Localize("deadline_none");
  return Localize("deadline") + " " + limit.ToString("yyyy/MM/dd HH:mm");
}

}  // namespace

void GiftBoxRowUI::OnCreated() {
  using namespace kit;
  const Widget words = Column({Label().Heavy().Left().OneLine().Bind(_headerText),
                               Label("", Theme::SmallText).Left().Literal().Bind(_contentText)});
  const Widget receive =
      Button("receive", Localize("gift_popup_receive")).FontSize(36).MinSize(0, 0).Size(240, 96);
  Column({Row({Box().Add<RewardCellUI>().Bind(_rewardCellUI), words.Spacing(4).Grow()}),
          Row({Note().Left().OneLine().Grow().Bind(_limitText),
               receive.OnClick([this] { OnReceivePressed(); })})})
      .Spacing(4)
      .Padding(24)
      .Plated(Theme::White, 36)
      .Become(node());
}

void GiftBoxRowUI::UpdateUI(const QorvReward& reward, std::string_view giftName, DateTime limitDate) {
  _rewardCellUI->UpdateUI(reward);
  _headerText->SetText(Headline(reward));
  _contentText->SetText(giftName);
  _limitText->SetText(DeadlineLine(limitDate));
}

void GiftBoxRowUI::OnReceivePressed() const {
  // The row may be tapped before a callback is set; nothing happens then.
  if (onReceived) onReceived();
}
