/*
 * Fills the event page of the shop: tickets held, candies, goods and packs. The page is built once
 * with a fixed set of cells and banners; later refreshes only fill, show or hide them. SetEventUI
 * first loads the held event's lineup into the panel's lists, and UpdateAllCellUI then draws from
 * those lists, while the real-money rows are looked up afresh from the schedule. A finished
 * purchase runs both steps again, so that ticket counts and purchase limits on the page follow the
 * save.
 */
#include "activities/events/EventSquareInnerPanelUI.h"

#include "activities/events/QorvEventManager.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "core/types/ServerClock.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Screen.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "store/ads/AdManager.h"
#include "store/ads/BannerAdBase.h"
#include "store/shop/ShopBannerUI.h"
#include "store/shop/ShopRules.h"
#include "ui/canvas/UICanvas.h"
#include "ui/event/EventButtonArea.h"
#include "ui/menu/MainMenu.h"

using namespace kit;

namespace {

/// Event 17 sells no candies for videos.
constexpr int EventWithoutAds = 17;

/// What the page loses to the square's margins and its own, across.
constexpr float PageMargins = 2 * 20 + 2 * 12;
constexpr float CellSpacing = 16;

bool IsCandyOffer(const ShopItem& item, ShopItemType type) {
  return item.rewardType == RewardType::Candy && item.itemType == type;
}

// Looks through the pack's contents, since a pack's own row need not name candies as its reward.
bool HasCandy(const IAPShopItem& item) {
  const auto rewards = Defines().packContentTable.GetRewards(item.shopId);
  return std::ranges::any_of(
      rewards, [](const QorvReward& reward) { return reward.rewardType() == RewardType::Candy; });
}

/// The real-money rows on sale now, in schedule order. The schedule comes from the service and may name a
/// row that this game lacks; that one is left out.
std::vector<const IAPShopItem*> PaidRowsOnSale(bool isStartIncluded) {
  std::vector<const IAPShopItem*> rows;
  const DateTime now = ServerClock::Now();
  for (const ShopHoldInfo& hold : Defines().shopHoldInfoTable) {
    // The two callers differ only at the very moment of the start: a sale from 12:00:00 already
    // shows its pack banner at exactly 12:00:00, but its candy cell only after that. The end is
    // left out for both.
    const bool hasStarted = isStartIncluded ? hold.StartDate() <= now : hold.StartDate() < now;
    if (!hasStarted || now >= hold.EndDate()) continue;
    if (const IAPShopItem* row = Defines().iapShopItemTable.Find(hold.shopId)) rows.push_back(row);
  }
  return rows;
}

}  // namespace

// A row of n cells has n - 1 gaps, so one gap is added to the width before dividing. For cells 300
// wide, a page of 948 gives (948 + 16) / 316, which is 3 whole columns. The clamp keeps at least
// Columns, even on a page too narrow for them.
int EventSquareInnerPanelUI::OfferColumnsFor(float pageWidth) {
  const auto fitting = static_cast<int>((pageWidth + CellSpacing) / (ShopCellUI::Size.x + CellSpacing));
  return std::clamp(fitting, Columns, OfferCells);
}

void EventSquareInnerPanelUI::OnCreated() {
  // The page is as wide as the screen's canvas, less its margins; a wider screen puts more goods on a row.
  const float canvasWidth = Screen::size().x / Canvas::ScaleFor(Canvas::Match::Both);
  _offerColumns = OfferColumnsFor(canvasWidth - PageMargins);
  Widgets offers;
  // Reserved whole: each row's binding points into it until the page is built.
  _itemCellFrames.reserve((OfferCells + _offerColumns - 1) / _offerColumns);
  // Cells are numbered on from row to row, and the last row may be short: ten cells in fours would
  // start rows at 0, 4 and 8, the last holding two. UpdateItemExchangeCell counts on this
  // numbering when it hides rows.
  for (int first = 0; first < OfferCells; first += _offerColumns) {
    Widgets cells;
    for (int i = first; i < std::min(first + _offerColumns, OfferCells); ++i) {
      cells.push_back(Widget(fmt::format("eventItem{}", i))
                          .Add<ShopCellUI>()
                          .Bind(_itemCells[i])
                          .Size(ShopCellUI::Size.x, ShopCellUI::Size.y));
    }
    _itemCellFrames.emplace_back();
    offers.push_back(Row(std::move(cells)).Spacing(CellSpacing).Hug().Bind(_itemCellFrames.back()));
  }
  const Widget tickets =
      Row({Icon({}, 64).Bind(_ticketIcon), Label("", Theme::BodyText).Heavy().Bind(_ticketText)})
          .Spacing(8)
          .Padding(24, 8)
          .Plated(Theme::Paper, Theme::Round)
          .Hug();
  BuildShelves("eventShop",
               {tickets.Bind(_ticketRow),
                Shelf("event_shop_candies", Defines().res.GetCurrencyIcon(PriceType::Candy),
                      {Widget("eventCandy").Add<ShopCellUI>().Bind(_candyCell),
                       Widget("eventAdCandy").Add<ShopAdCellUI>().Bind(_adCandyCell),
                       Widget("eventIAPCandy").Add<ShopCellUI>().Bind(_iapCandyCell)})
                    .Bind(_currencyShelf),
                Column({Row({Divider().Grow(), Icon("icon/gift", 60),
                             Label(Localize("event_shop_goods")).Heavy().OneLine(), Divider().Grow()})
                            .Spacing(14),
                        Column(std::move(offers)).Spacing(16)})
                    .Spacing(12)
                    .Bind(_itemShelf),
                Column({Row({Divider().Grow(), Icon("icon/pack", 60),
                             Label(Localize("event_shop_packs")).Heavy().OneLine(), Divider().Grow()})
                            .Spacing(14),
                        Column(BannerSlots()).Spacing(20)})
                    .Spacing(12)
                    .Bind(_bannerShelf)});
}

Widgets EventSquareInnerPanelUI::BannerSlots() {
  Widgets banners;
  for (size_t i = 0; i < _banners.size(); ++i)
    banners.push_back(Widget(fmt::format("eventPackBanner{}", i))
                          .Add<ShopBannerUI>()
                          .Bind(_banners[i])
                          .Size(ShopBannerUI::Size.x, ShopBannerUI::Size.y));
  return banners;
}

// To be called before Setup, which loads the lineup with this fortune. The id is replaced there by
// that of the event held at the time. The fortune is kept as a pointer, so it must outlive its use
// here.
void EventSquareInnerPanelUI::SetEventInfo(int eventId, const FortuneInfo* fortune, Action onBoughtEnd) {
  _eventId = eventId;
  _eventFortune = fortune;
  _onBoughtEnd = std::move(onBoughtEnd);
}

void EventSquareInnerPanelUI::Setup(Main& controller) {
  Log::Info("EventSquareInnerPanelUIセットアップ");
  ShopInnerPanelUI::Setup(controller);
  main->menuUI().CheckShopBadge();
  // The lineup has to be loaded before the cells, which are drawn from the lists it fills.
  SetEventUI();
  UpdateAllCellUI();
}

void EventSquareInnerPanelUI::SetEventUI() {
  const QorvEventInfo* event = Mgr::Event().current();
  if (!Mgr::Event().isAnyEventHeld() || !event) {
    Log::Error("現在はイベントを開催していない");
    return;
  }
  _eventId = event->eventId;
  const int tickets = Mgr::Save().item().GetSizeOfEventTicket(_eventId);
  // Event tickets take precedence, and the common ones stand in when there are none: 3 event
  // tickets show "3", while 0 of them and 12 fortune tickets show "12" with the common icon.
  if (tickets > 0) {
    _ticketIcon->sprite = event->ticketSprite;
    _ticketText->SetText(std::to_string(tickets));
  } else {
    _ticketIcon->sprite = Defines().res.GetCurrencyIcon(PriceType::FortuneTicket);
    _ticketText->SetText(std::to_string(Mgr::Save().item().sizeOfFortuneTicket));
  }
  const EventShopItems lineup = Defines().eventShopLineupTable.SetEventShopItems(_eventId, _eventFortune);
  _eventItems = lineup.eventItems;
  // The shop's rows of candies serve every event: they wear the held event's own candy.
  for (ShopItem& item : _eventItems)
    if (item.rewardType == RewardType::Candy) item.iconSprite = event->candySprite;
  _furItems = lineup.furItems;
  _giftItems = lineup.giftItems;
}

// The order matters at the end: UpdateCurrencyCellUI hides the video cell, and
// UpdateEventAdsCellUI turns it on again if there is an offer. The other way round, the cell would
// never be seen.
void EventSquareInnerPanelUI::UpdateAllCellUI() {
  UpdateEventBanners();
  UpdateCurrencyCellUI();
  UpdateItemExchangeCell();
  UpdateEventAdsCellUI();
}

void EventSquareInnerPanelUI::UpdateEventCellUI(ShopCellUI& cell, const ShopItem& item) {
  cell.node().SetActive(true);
  // A limit of -1 means none. With a limit of 3, the third purchase sells the item out; its cell
  // stays on the page, marked as such.
  const bool isSoldOut = item.purchaseLimit != -1 && Mgr::Save().cached().GetNumberOfBoughtEventItem(
                                                         item.eventShopId) >= item.purchaseLimit;
  UpdateCellUI(cell, item, isSoldOut);
}

/// The event's packs of candies, while they are on sale.
void EventSquareInnerPanelUI::UpdateEventBanners() {
  std::vector<const IAPShopItem*> packs;
  for (const IAPShopItem* row : PaidRowsOnSale(/*isStartIncluded=*/true)) {
    if (row->bannerNumber != -1 && HasCandy(*row) && row->itemType == ShopItemType::EventPack)
      packs.push_back(row);
  }
  const ItemData& bought = Mgr::Save().item();
  // Packs fill the banners in schedule order. Banners left over are hidden, and packs beyond the
  // last banner are not shown.
  for (size_t i = 0; i < _banners.size(); ++i) {
    ShopBannerUI& banner = *_banners[i];
    banner.node().SetActive(i < packs.size());
    if (i >= packs.size()) continue;
    const IAPShopItem& pack = *packs[i];
    banner.Setup(pack);
    // Captures a copy of the row, so the tap does not depend on this function's locals.
    banner.onPressed = [this, pack] { OnCellClicked(pack); };
    banner.UpdateSoldOut(bought.IsShopItemBought(pack.shopId) ||
                         (pack.shopId == 323 && Mgr::Save().flag().IsProfileIconUnlock(1002)));
  }
  _bannerShelf->SetActive(!packs.empty());
}

/// Candies for real money: the first row on sale of this event's candies that is not a pack.
void EventSquareInnerPanelUI::UpdateIAPCellUI() {
  // Hidden first, so that a cell shown by an earlier refresh goes away once its sale is over.
  _iapCandyCell->node().SetActive(false);
  for (const IAPShopItem* row : PaidRowsOnSale(/*isStartIncluded=*/false)) {
    if (row->rewardType != RewardType::Candy || row->isPack || row->rewardId != _eventId) continue;
    _iapCandyCell->node().SetActive(true);
    UpdateCellUI(*_iapCandyCell, *row, false);
    return;
  }
}

void EventSquareInnerPanelUI::UpdateCurrencyCellUI() {
  // Has to come first: the shelf's visibility below depends on whether the real-money cell is on.
  UpdateIAPCellUI();
  _candyCell->node().SetActive(false);
  _adCandyCell->node().SetActive(false);
  const auto candy = std::ranges::find_if(
      _eventItems, [](const ShopItem& item) { return IsCandyOffer(item, ShopItemType::EventCandy); });
  if (candy != _eventItems.end()) UpdateEventCellUI(*_candyCell, *candy);
  // The video cell is not settled yet at this point, so the shelf stays open for every event that
  // may have one. Only for the event without videos does it close when neither candy cell has an
  // offer.
  _currencyShelf->SetActive(candy != _eventItems.end() || _eventId != EventWithoutAds ||
                            _iapCandyCell->node().isActive());
}

void EventSquareInnerPanelUI::UpdateItemExchangeCell() {
  if (_eventItems.empty()) return;
  std::vector<const ShopItem*> offers;
  for (const ShopItem& item : _eventItems)
    if (item.rewardType != RewardType::Candy) offers.push_back(&item);
  for (const ShopItem& item : _furItems) offers.push_back(&item);
  for (const ShopItem& item : _giftItems) offers.push_back(&item);
  // Goods go in as the event's own, then furniture, then gifts, and those beyond the last cell are
  // not shown.
  for (int i = 0; i < OfferCells; ++i) {
    ShopCellUI& cell = *_itemCells[i];
    if (i < std::ssize(offers)) {
      UpdateEventCellUI(cell, *offers[i]);
    } else {
      cell.node().SetActive(false);
    }
  }
  // A row shows if its first cell has an offer. With 4 columns and 5 offers, rows 0 and 1 start at
  // 0 and 4 and stay, while row 2 starts at 8 and is hidden with its spacing.
  for (int row = 0; row < std::ssize(_itemCellFrames); ++row)
    _itemCellFrames[row]->SetActive(_offerColumns * row < std::ssize(offers));
  _itemShelf->SetActive(!offers.empty());
}

/// The video's candies, with its cool-down and its daily cap; a cap of -1 is none.
void EventSquareInnerPanelUI::UpdateEventAdsCellUI() {
  if (!Mgr::Event().isAnyEventHeld() || _eventId == EventWithoutAds) return;
  for (const ShopItem& item : _eventItems) {
    // The candy cell takes the video offer of candies only, never another kind sold for a video.
    if (item.priceType != PriceType::Ads || !IsCandyOffer(item, ShopItemType::AdsEventCandy)) continue;
    const ShopItem* row = Defines().shopItemTable.Find(item.shopId);
    // An offer with no row in the shop's table has no cap to check and counts as available.
    const bool isSoldOut = row && ShopRules::IsAdSoldOut(*row, Mgr::Save().cached());
    _adCandyCell->node().SetActive(true);
    UpdateCellUI(*_adCandyCell, item, isSoldOut);
    return;
  }
}

// The purchase counts toward its limit in the same save as the payment, in the shop's sale.
void EventSquareInnerPanelUI::OnBoughtEnd(const ShopItem& item) {
  main->menuUI().CheckShopBadge();
  // The payment has changed the tickets and the bought counts, so both are read again before the
  // cells are redrawn.
  SetEventUI();
  UpdateAllCellUI();
  if (item.shopId == 213 && Mgr::Ad().banner) Mgr::Ad().banner->DestroyAd();
  main->ui->eventButtonArea->View().CheckPackIconBought();
  // Called last, when the page already shows the state after the purchase.
  if (_onBoughtEnd) _onBoughtEnd();
}
