#include "store/shop/QorvPurchaseManager.h"

#include "core/defines/HeldEvent.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "online/config/Links.h"
#include "online/server/Connecting.h"
#include "online/server/ServerErrorPopup.h"
#include "pet/reward/RewardManager.h"
#include "pet/utils/QorvUtils.h"
#include "store/analytics/QorvAnalytics.h"
#include "store/shop/ShopRules.h"
#include "ui/canvas/UICanvas.h"
#include "ui/header/CurrencyUI.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/GemYesNoPopup.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

/// How long a purchase waits for the store to start.
constexpr float StoreWaitSecs = 8;
/// The error code that the player sees when the store never started.
constexpr std::string_view InitFailsCode = "IAP Init Fails";
/// The service's answer to a payment that it has granted before.
constexpr std::string_view UsedReceipt = "Receipt already used";

std::vector<QorvReward> GoodsOf(const ShopItem& item) {
  if (item.isPack) return Defines().packContentTable.GetRewards(item.shopId);
  if (item.rewardType == RewardType::None) return {};
  return {item.ToReward()};
}

/// Done before the save, so that an upgrade's level and its effect reach the disk in one write.
void RecordSale(const ShopItem& item, SaveManager& save) {
  // A sale for real money leaves the shop's levels alone: those grow with what the player buys in the game.
  if (!item.isPay()) save.play().shop.IncreaseLevel(item.itemType);
  if (item.rewardType == RewardType::Furniture) ++save.play().mission.numberOfFurBought;
  if (item.isPack || item.rewardType == RewardType::CharaGift) save.item().BuyShopItem(item.shopId);
  if (item.priceType == PriceType::Candy) {
    save.cached().BuyEventItem(item.eventShopId);
  } else if (item.rewardType == RewardType::CharaGift || item.rewardType == RewardType::ProfileIcon) {
    save.cached().SetDailyItemBought(item.eventShopId);
  }
}

void Report(const ShopItem& item) {
  if (item.rewardType == RewardType::Furniture) return Mgr::Analytics().OnFurnitureBought(item.rewardId);
  Mgr::Analytics().OnItemBought(item.shopId);
}

std::string TopUpQuestion(const ShopItem& item, int gems) {
  if (item.priceType == PriceType::Coin) return Localize("menu_shop_ins_coin_buy", gems);
  const QorvEventInfo* event = HeldEvent::info();
  return Localize("menu_shop_ins_candy_buy", event ? Localize(event->candyKey()) : "", gems);
}

}  // namespace

void QorvPurchaseManager::SetMain(Main& main, bool isPagesOwn) {
  _main = main;
  _isPagesOwn = isPagesOwn;
}

void QorvPurchaseManager::OnBuyClecked(ShopItem item, OnBoughtEnd onBoughtEnd) {
  if (_buy.isRunning()) return Log::Warning("BuyClick is canceled because of being already purchasing");
  if (!_main) return Log::Error("Main is not set");
  // On the room's controller, so that a restart of the game ends it; a page's ends with the page too.
  _buy = _isPagesOwn ? StartRoutine(Buy(std::move(item), std::move(onBoughtEnd)))
                     : _main->StartRoutine(Buy(std::move(item), std::move(onBoughtEnd)));
}

Routine<> QorvPurchaseManager::Buy(ShopItem item, OnBoughtEnd onBoughtEnd) {
  const std::optional<int> topUpGems = co_await SettlePrice(item);
  if (!topUpGems) co_return;

  _main->popupManager->HideCurrentPopup();
  Grant(item);
  Pay(item, *topUpGems);
  CheckHeartMax();
  ShopRules::SavePurchase(Mgr::Save());

  _main->menuUI().CheckShopBadge();
  if (onBoughtEnd) onBoughtEnd(item);
  Report(item);
  co_await _main->popupManager->Emptied();
}

Routine<std::optional<int>> QorvPurchaseManager::SettlePrice(ShopItem item) {
  if (item.isPay()) co_return co_await PayWithMoney(item) ? std::optional(0) : std::nullopt;
  if (ShopRules::CanPay(item, Mgr::Save())) co_return 0;

  if (item.priceType == PriceType::Coin || item.priceType == PriceType::Candy) {
    const int gems = ShopRules::TopUpGems(item, Mgr::Save());
    if (co_await OfferTopUp(item, gems)) co_return gems;
  } else if (item.priceType == PriceType::Gem) {
    TellGemsAreShort();
  }
  co_return std::nullopt;
}

Routine<bool> QorvPurchaseManager::PayWithMoney(ShopItem item) {
  const IAPShopItem* row = item.paidRow();
  if (!row) co_return false;
  const std::string productId = row->purchaseItemId;
  std::optional<Connecting> connecting;
  connecting.emplace();
  co_await QorvUtils::WaitWhileOrSeconds([] { return !Mgr::IAP().IsInitialized(); }, StoreWaitSecs);
  if (!Mgr::IAP().IsInitialized()) {
    Log::Error("{}", InitFailsCode);
    connecting.reset();
    const Handle<ServerErrorPopup> popup = ServerErrorPopup::Push("purchase_store_unready", InitFailsCode);
    popup->SetHeader(Localize("purchase_error_header"));
    popup->SetBtnText(Localize("close"));
    co_await popup->Closed();
    co_return false;
  }
  for (int trial = 1;; ++trial) {
    const PurchaseResult result = co_await (trial == 1 ? Mgr::IAP().PurchaseAsync(productId)
                                                       : Mgr::IAP().RetryPurchaseAsync(productId));
    if (result.isSuccess) co_return true;
    connecting.reset();
    if (!co_await TellPurchaseFailed(result, trial)) co_return false;
    connecting.emplace();
  }
}

Routine<bool> QorvPurchaseManager::TellPurchaseFailed(PurchaseResult result, int trial) {
  const Handle<ServerErrorPopup> popup = ServerErrorPopup::Push(
      result.successPayment ? "purchase_fails" : "payment_fails", EnumName(result.failureReason));
  popup->SetHeader(Localize("purchase_error_header"));
  popup->SetErrorCode(EnumName(result.failureReason), result.msg);
  if (!result.successPayment) {
    popup->SetBtnText(Localize("ok"));
    co_await popup->Closed();
    co_return false;
  }
  if (result.msg == UsedReceipt) {
    // The service granted this payment once already, and the store has been told it is done: there is nothing
    // to retry, so the player may write to us or close.
    popup->SetContent(Localize("purchase_receipt_used"));
    popup->SetBtnText(Localize("ok"));
    popup->ShowNoButton();
    popup->SetNoText(Localize("config_form"));
    popup->SetNoCallback([popup, userId = Mgr::Save().user().userId, msg = result.msg] {
      Links::OpenFormURL(userId, msg);
      popup->Close();
    });
    co_await popup->Closed();
    co_return false;
  }
  // A receipt sold for another product can never pay for this one: no retry helps.
  if (result.msg == OtherProduct) popup->SetContent(Localize("purchase_other_product"));
  popup->SetBtnText(Localize("retry"));
  // A retry validates the same payment again. From the second failure on, or when no retry can help, the
  // player may leave for the support form instead; the store keeps the payment for the next start.
  const bool isHopeless =
      result.msg == "No receipt is received" || result.msg.starts_with("Invalid product count") ||
      result.msg == "Non-consumable items can only be purchased once." || result.msg == OtherProduct;
  const auto wantsForm = std::make_shared<bool>(false);
  if (trial >= 2 || isHopeless) {
    popup->ShowNoButton();
    popup->SetNoText(Localize("config_form"));
    popup->SetNoCallback([popup, wantsForm] {
      *wantsForm = true;
      popup->Close();
    });
  }
  co_await popup->Closed();
  if (!*wantsForm) co_return true;
  Links::OpenFormURL(Mgr::Save().user().userId, result.msg);
  co_return false;
}

Routine<bool> QorvPurchaseManager::OfferTopUp(ShopItem item, int gems) {
  const Handle<GemYesNoPopup> offer = _main->popupManager->PushStack<GemYesNoPopup>();
  offer->SetHeader(Localize("check"));
  offer->SetContent(TopUpQuestion(item, gems));
  offer->SetPrice(gems);
  offer->SetYesCallback(
      [this, offer, gems] { Mgr::Save().item().gem() < gems ? TellGemsAreShort() : offer->Close(); });
  // A refused yes stays the popup's last answer when the back key then closes it.
  co_return co_await offer->Answer() && Mgr::Save().item().gem() >= gems;
}

void QorvPurchaseManager::TellGemsAreShort() {
  NotificationPopup::Push(*_main->popupManager, "menu_shop_ins_gem_h", "menu_shop_ins_gem_c", "icon/gem");
}

void QorvPurchaseManager::Grant(const ShopItem& item) {
  for (const QorvReward& reward : GoodsOf(item)) {
    // The store's purchase was granted when the service vouched for it.
    if (!item.isPay()) RewardManager::AddReward(reward);
    _main->rewardManager->ShowRewardPopup(reward, /*isPush=*/false);
  }
  RecordSale(item, Mgr::Save());
}

void QorvPurchaseManager::Pay(const ShopItem& item, int topUpGems) {
  SaveManager& save = Mgr::Save();
  const int coins = save.inplay().coin, gems = save.item().gem();
  ShopRules::Pay(item, topUpGems, save);
  const HeaderCurrencyGroup& counters = *_main->ui->upper;
  if (save.inplay().coin != coins) counters.coinUI->PlayConsume(save.inplay().coin - coins);
  if (save.item().gem() != gems) counters.gemUI->PlayConsume(save.item().gem() - gems);
}

void QorvPurchaseManager::CheckHeartMax() {
  FlagData& flags = Mgr::Save().flag();
  const bool isAtMax = Mgr::Save().play().passive.qorvGuagePerTap >= DefineManager::MaxTapHeartUp;
  if (!isAtMax || flags.IsFlagOn(FlagType::NotifHeartMax)) return;
  flags.SetFlagOn(FlagType::NotifHeartMax);
  const Handle<NotificationPopup> notice = _main->popupManager->Create<NotificationPopup>();
  notice->Setup(Localize("check"), Localize("notif_heart_up_max_new", DefineManager::MaxTapHeartUp));
  notice->SetImage(Defines().res.heartSprite);
  notice->soundOnShow = AudioManager::decisionPop;
  _main->popupManager->AddStack(*notice);
}
