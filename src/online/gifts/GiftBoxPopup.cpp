#include "online/gifts/GiftBoxPopup.h"

#include "online/gifts/GiftBoxRowUI.h"
#include "online/gifts/GiftClaims.h"
#include "online/server/Connecting.h"
#include "online/server/ServerErrorPopup.h"
#include "online/server/ServerManager.h"
#include "pet/reward/RewardManager.h"
#include "ui/widget/Decorations.h"

namespace {

Routine<> ReportFailure(std::string itemId, std::string errorName) {
  Log::Info("The gift {} was not opened: {}", itemId, errorName);
  const Handle<ServerErrorPopup> popup = ServerErrorPopup::Push("gift_popup_receive_fails", errorName);
  popup->SetBtnText(Localize("close"));
  co_await popup->Closed();
}

}  // namespace

void GiftBoxPopup::OnCreated() {
  using namespace kit;
  const Widget box = Box({Decorations::Moving(Icon("icon/box", 240), {.bob = 6, .rock = 4})}).Height(260);
  const Widget empty = Column({box, Body(Localize("gift_popup_empty"))}).Justify(Alignment::Center);
  const Widget list = Scroll("gifts", Column({}).Spacing(16).Padding(20).Bind(_content));
  Window("giftBox", {Box({list.Fill(), empty.Fill(Insets::All(32)).Bind(_noGift)}).Height(980).Backed(),
                     NoButton(Localize("close"))})
      .Become(node());
  SetHeader(Localize("config_gift_box"));
}

void GiftBoxPopup::Setup(const std::vector<QorvGift>& gifts, Handle<RewardManager> rewardManager) {
  _rewardManager = rewardManager;
  _gifts = gifts;
  SetLeftover(static_cast<int>(gifts.size()));
  for (const QorvGift& gift : gifts) {
    const Handle<GiftBoxRowUI> row = _content->AddChild(gift.itemId).Add<GiftBoxRowUI>();
    row->UpdateUI(gift.reward.front(), gift.giftName, gift.limitDate);
    row->onReceived = [this, gift, row] { OnReceived(gift, row); };
  }
}

void GiftBoxPopup::OnReceived(const QorvGift& gift, Handle<GiftBoxRowUI> row) {
  StartRoutine(ReceiveGiftAsync(gift, row));
}

Routine<> GiftBoxPopup::ReceiveGiftAsync(QorvGift gift, Handle<GiftBoxRowUI> row) {
  const auto copies = std::ranges::count(_gifts, gift.itemId, &QorvGift::itemId);
  // The write failure has been reported; the gift stays in the box.
  if (!GiftClaims::Note(Mgr::Save(), gift, static_cast<int>(copies))) co_return;
  const auto opened = co_await WhileConnecting(Mgr::Server().ReceiveGift(gift.itemId));
  // The claim stays: the next look at the box settles whether the gift was opened after all.
  if (opened.isError) co_return co_await ReportFailure(gift.itemId, opened.errorName());
  GiftClaims::Grant(Mgr::Save(), gift);
  if (const auto left = std::ranges::find(_gifts, gift.itemId, &QorvGift::itemId); left != _gifts.end())
    _gifts.erase(left);
  for (const QorvReward& reward : gift.reward) {
    if (const auto popup = _rewardManager->ShowRewardPopup(reward, /*isPush=*/true)) co_await popup->Closed();
  }
  row->node().Destroy();
  SetLeftover(_leftover - 1);
}

void GiftBoxPopup::SetLeftover(int count) {
  _leftover = count;
  _noGift->SetActive(count <= 0);
}
