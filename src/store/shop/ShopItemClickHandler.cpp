/*
 * Decides what a tap on an item does: a notice, a confirmation popup or a video. Purchases with
 * currency or money go from the confirmation to a QorvPurchaseManager, which calls onBoughtEnd.
 * Videos stay here: WatchAd awaits PlayVideo, then grants the reward and calls onBoughtEnd itself,
 * or tells the player why there is none.
 */
#include "store/shop/ShopItemClickHandler.h"

#include "engine/routine/Waits.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "online/server/ServerErrorPopup.h"
#include "pet/reward/RewardManager.h"
#include "store/ads/AdManager.h"
#include "store/analytics/QorvAnalytics.h"
#include "store/iap/QorvIAPManager.h"
#include "store/shop/ShopConfirmPopup.h"
#include "store/shop/ShopRules.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/LoadingPopup.h"
#include "ui/popup/general/NotificationPopup.h"

namespace ShopItemClickHandler {
namespace {

using OnBoughtEnd = QorvPurchaseManager::OnBoughtEnd;

struct VideoOutcome {
  SkipAdsResultType result;
  /// For the player, when there is no reward.
  std::string message{};
};

Routine<VideoOutcome> PlayVideo(Handle<Main> main) {
  const auto lock = Mgr::UI().Locked();
  // For the cancel button; the waiting popup covers everything else.
  const auto unlocked = Mgr::UI().ForceUnlocked();
  const Handle<LoadingPopup> loading = main->popupManager->PushStack<LoadingPopup>();
  loading->Setup([] { Mgr::Ad().reward->CancelVideo(); });
  loading->SetContent(Localize("loading_rewar_video"));

  // Canceled is the starting value, so a video that ends without calling either callback, or whose
  // popup is closed, counts as cancelled.
  VideoOutcome outcome{SkipAdsResultType::Canceled, Localize("ad_canceled")};
  // Both callbacks write to the local outcome by reference, so the video must not outlive this
  // routine; it is stopped before the return.
  Task<> video = main->StartRoutine(Mgr::Ad().reward->ShowVideo(
      [&] { outcome = {SkipAdsResultType::Success}; },
      [&](const std::string& message) { outcome = {SkipAdsResultType::Fails, message}; }));
  // The wait ends when the video routine finishes, or when the popup is closed or gone.
  co_await WaitWhile([&] { return video.isRunning() && loading && loading->isOpen(); });

  video.Stop();
  if (loading) loading->Close();
  co_return outcome;
}

void GrantAdReward(const ShopItem& item, Main& main) {
  // The amount is drawn once, so that the popup names exactly what was added.
  const int amount = ShopRules::DrawAdAmount(item);
  RewardManager::AddReward(item.rewardType, item.rewardId, amount);
  ShopRules::OnAdWatched(item, Mgr::Save());
  // This comes after both the reward and the watched video have been recorded, so that the two are
  // covered by the same save.
  ShopRules::SavePurchase(Mgr::Save());
  main.rewardManager->ShowRewardPopup(item.rewardType, item.rewardId, amount, /*isPush=*/false);
  main.menuUI().CheckShopBadge();
}

// The item is taken by value, since the routine goes on after the caller's reference may have
// ended.
Routine<> WatchAd(ShopItem item, Handle<Main> main, OnBoughtEnd onBoughtEnd) {
  const VideoOutcome outcome = co_await PlayVideo(main);
  // Gem videos are reported whatever their outcome, cancelled and failed ones included.
  if (item.itemType == ShopItemType::AdsGemPack)
    Mgr::Analytics().OnAdsEvent(SkipAdsType::Gem, 0, outcome.result);
  if (outcome.result == SkipAdsResultType::Success) {
    GrantAdReward(item, *main);
    if (onBoughtEnd) onBoughtEnd(item);
  } else {
    main->popupManager->PushStack<NotificationPopup>()->Setup(Localize("ad_not_received"), outcome.message);
  }
}

// The popup is returned so that the caller can attach onBuyPressed. Too little currency does not
// prevent it from opening; that only changes how the price looks.
ShopConfirmPopup& OpenConfirmation(const ShopItem& item, PopupManager& queue) {
  const bool isSufficient = ShopRules::CanPay(item, Mgr::Save());
  if (!item.isPack) {
    ShopConfirmPopup& popup = *queue.AddStack<ShopConfirmPopup>();
    popup.Setup(item, isSufficient, RewardManager::GetSizeOf(item.rewardType, item.rewardId));
    return popup;
  }
  ShopPackConfirmPopup& popup = *queue.AddStack<ShopPackConfirmPopup>();
  // The size of 0 is never shown, because Setup stops before the amount for a pack.
  popup.Setup(item, isSufficient, 0);
  popup.SetupReward(item.shopId);
  return popup;
}

void TellProductUnavailable(const ShopItem& item) {
  const IAPShopItem* row = item.paidRow();
  // An item without a paid row gives an empty product id in the message.
  const std::string productId = row ? row->purchaseItemId : "";
  const std::string detail = Localize("notif_iap_product_unavailable_error", productId);
  Log::Error("{}", detail);
  const Handle<ServerErrorPopup> popup = ServerErrorPopup::Push("notif_iap_product_unavailable", "");
  popup->SetErrorCode(EnumName(StoreFailure::ProductUnavailable), detail);
  popup->SetHeader(Localize("check"));
  popup->SetBtnText(Localize("close"));
}

}  // namespace

void HandleItemClick(const ShopItem& item, Main& main, OnBoughtEnd onBoughtEnd, QorvPurchaseManager* buyer) {
  // The order of the tests matters: this one catches a paid item without a row, so the next may
  // use paidRow() unchecked.
  if (item.isPay() && !(item.paidRow() && Mgr::IAP().CanBuy(item.paidRow()->purchaseItemId))) {
    TellProductUnavailable(item);
  } else if (item.isPay() && !item.paidRow()->isConsume &&
             Mgr::Save().item().IsShopItemBought(item.paidRow()->shopId)) {
    // A once-only pack that the player has is not sold again: the store would take the money.
    TellProductUnavailable(item);
  } else if (item.priceType != PriceType::Ads) {
    // A real-money item too goes through the buy routine, which takes the payment.
    const Handle<QorvPurchaseManager> pages(buyer);
    // The item and the callback are copied into the action, as the popup outlives this call. Which
    // manager buys is settled at the press: the page's own if its handle is still set, otherwise
    // the shared one.
    OpenConfirmation(item, *main.popupManager).onBuyPressed = [=] {
      (pages ? *pages : Mgr::Purchase()).OnBuyClecked(item, onBoughtEnd);
    };
  } else if (IsAdsPlayable(item)) {
    main.StartRoutine(WatchAd(item, main, std::move(onBoughtEnd)));
  } else {
    NotificationPopup::Push(*main.popupManager, "menu_shop_ads_incooltime_header",
                            "menu_shop_ads_incooltime_content", "icon/clock");
  }
}

void OfferUpgrade(ShopItemType type, Main& main, OnBoughtEnd onBoughtEnd) {
  const ShopData& levels = Mgr::Save().play().shop;
  // The cap is tested first, so NextUpgrade is asked only for a level that can still be bought.
  if (!levels.IsAtCap(type))
    HandleItemClick(ShopRules::NextUpgrade(type, levels), main, std::move(onBoughtEnd));
}

bool IsAdsPlayable(const ShopItem& item) {
  // No time left counts as playable: 1 second blocks the video, 0 or a negative span allows it.
  return ShopRules::AdCoolTime(item, Mgr::Save().item()).totalSeconds() <= 0;
}

}  // namespace ShopItemClickHandler
