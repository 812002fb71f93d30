/*
 * Lists the gifts that wait at the back end and opens the one whose button is tapped. Opening
 * follows a fixed order: a claim is saved, the back end is asked, the outcome is settled in the
 * save, and only then do popups appear and the list get fetched again. `ShowGifts` rebuilds the
 * rows from scratch each time, so no row outlives a refresh.
 */
#include "online/gifts/GiftBoxPopup.h"

#include "online/gifts/GiftBoxRowUI.h"
#include "online/gifts/GiftClaims.h"
#include "online/server/Connecting.h"
#include "online/server/ServerErrorPopup.h"
#include "online/server/ServerManager.h"
#include "pet/reward/RewardManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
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
  // The empty message lies over the list in the same box, and `ShowGifts` switches only the
  // message.
  Window("giftBox", {Box({list.Fill(), empty.Fill(Insets::All(32)).Bind(_noGift)}).Height(980).Backed(),
                     NoButton(Localize("close"))})
      .Become(node());
  SetHeader(Localize("config_gift_box"));
}

void GiftBoxPopup::Setup(const std::vector<QorvGift>& gifts, Handle<RewardManager> rewardManager) {
  _rewardManager = rewardManager;
  ShowGifts(gifts);
}

void GiftBoxPopup::ShowGifts(std::vector<QorvGift> gifts) {
  _gifts = std::move(gifts);
  _content->DestroyAllChildren();
  for (const QorvGift& gift : _gifts) {
    const Handle<GiftBoxRowUI> row = _content->AddChild(gift.itemId).Add<GiftBoxRowUI>();
    // A gift needs at least one reward here. The row shows the first one, though opening the gift
    // gives them all.
    row->UpdateUI(gift.reward.front(), gift.giftName, gift.limitDate);
    // The gift is captured by copy, since `_gifts` is replaced at the next refresh.
    row->onReceived = [this, gift] { OnReceived(gift); };
  }
  _noGift->SetActive(_gifts.empty());
}

void GiftBoxPopup::OnReceived(const QorvGift& gift) {
  // The routine holds its own copy of the gift: the refresh at its end destroys the row whose
  // callback handed it over.
  StartRoutine(ReceiveGiftAsync(gift));
}

Routine<> GiftBoxPopup::ReceiveGiftAsync(QorvGift gift) {
  // Counted before the request, so that the claim records how many copies were waiting while this
  // one was still unopened.
  const auto copies = std::ranges::count(_gifts, gift.itemId, &QorvGift::itemId);
  // The write failure has been reported; the gift stays in the box.
  if (!GiftClaims::Note(Mgr::Save(), gift, static_cast<int>(copies))) co_return;
  const auto opened = co_await WhileConnecting(Mgr::Server().ReceiveGift(gift.itemId));
  // This comes before any popup, so a game closed while a reward is being shown has already
  // handled the back end's answer.
  GiftClaims::Conclude(Mgr::Save(), gift, opened);
  const auto isGift = [&gift](const QorvGift& other) { return other.itemId == gift.itemId; };
  // Expired or withdrawn meanwhile: no copy of it is left to open.
  if (opened.errorCode == ErrorCode::ItemNotFound) {
    Log::Info("The gift {} was gone when it was opened", gift.itemId);
    co_await NotificationPopup::Push(Mgr::Popup(), "config_gift_box", "gift_popup_gone", "icon/box")
        ->Closed();
    co_return co_await Refresh(isGift);
  }
  if (opened.isError) co_return co_await ReportFailure(gift.itemId, opened.errorName());
  for (const QorvReward& reward : gift.reward) {
    // A reward that brings up no popup is passed over without waiting.
    if (const auto popup = _rewardManager->ShowRewardPopup(reward, /*isPush=*/true)) co_await popup->Closed();
  }
  co_await Refresh([isGift, isFirst = true](const QorvGift& other) mutable {
    return isGift(other) && std::exchange(isFirst, false);
  });
}

Routine<> GiftBoxPopup::Refresh(std::function<bool(const QorvGift&)> gone) {
  // Fetching through `GiftClaims` also settles any claim still open against the new list.
  const auto fetched = co_await WhileConnecting(GiftClaims::Fetch());
  if (!fetched.isError) co_return ShowGifts(fetched.content);
  Log::Warning("The gift box was not fetched again: {}", fetched.errorName());
  std::vector<QorvGift> left = _gifts;
  std::erase_if(left, gone);
  ShowGifts(std::move(left));
}
