/*
 * Holds what the shop's pages share: building shelves, filling a cell from a ShopItem, keeping the
 * scroll position and passing presses on to ShopItemClickHandler. A page is refilled when it is
 * activated and, unless a subclass overrides OnBoughtEnd, after a purchase; between those, the
 * timer started in Setup refreshes the video cells alone.
 */
#include "store/shop/ShopInnerPanelUI.h"

#include "engine/widgets/ScrollView.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "store/shop/ShopItemClickHandler.h"
#include "store/shop/ShopRules.h"

using namespace kit;

void ShopInnerPanelUI::Setup(Main& controller) {
  InnerPanelBaseUI::Setup(controller);
  SecsTimer& timer = node().Add<SecsTimer>(/*isAutoUpdate=*/true);
  timer.Setup();
  timer.AddListener(*this);
  // A repeated Setup keeps the purchase manager that is already there.
  if (!_purchase) _purchase = node().Add<QorvPurchaseManager>();
  _purchase->SetMain(controller, /*isPagesOwn=*/true);
}

void ShopInnerPanelUI::BuildShelves(std::string name, Widgets shelves) {
  Box({Scroll(std::move(name), Column(std::move(shelves)).Padding(12).Spacing(28)).Bind(_shelves).Fill()})
      .Fill()
      .Become(node());
}

void ShopInnerPanelUI::OnActivate() {
  // The cells are filled before the jump, so that the position is restored on the finished page.
  UpdateAllCellUI();
  RestoreShelfPos();
}

void ShopInnerPanelUI::OnDeactivate() {
  // The handle is empty on a page that does not use BuildShelves, and such a page has to keep its
  // own position.
  if (_shelves) lastScrollPos = _shelves->offset();
}

void ShopInnerPanelUI::RestoreShelfPos() {
  if (_shelves) _shelves->JumpTo(ignoreLastPos ? 0 : lastScrollPos);
}

Widget ShopInnerPanelUI::Shelf(std::string_view titleKey, Sprite icon, Widgets cells) {
  const Widget sign = Row({Divider().Grow(), Icon(std::move(icon), 60),
                           Label(Localize(titleKey)).Heavy().OneLine(), Divider().Grow()});
  // A shelf with fewer cells than Columns gets a narrower grid: 2 cells make 2 columns, 8 cells
  // make 3.
  const int columns = std::min(Columns, static_cast<int>(cells.size()));
  return Column({sign.Spacing(14), Grid(columns, ShopCellUI::Size, std::move(cells)).Spacing(16).Hug()})
      .Spacing(12);
}

void ShopInnerPanelUI::UpdateCellUI(ShopCellUI& cell, const ShopItem& item, bool isSoldout, bool setBadge) {
  cell.SetHeader(item.itemName());
  cell.SetBadge(setBadge && !isSoldout);
  cell.SetMainIconImage(item.iconSprite, Defines().res.GetRewardTypeScale(item.rewardType));
  cell.SetRarity(item.rarity);
  cell.SetFooter(PriceText(item));
  cell.SetCurrency(item.priceType);
  cell.UpdateSoldOut(isSoldout);
  // The item is captured by value because callers pass temporaries, such as a furniture offer.
  // Each refill replaces the action, so a press acts on the row last shown.
  cell.onPressed = [this, item] { OnCellClicked(item); };

  const CachedData& cached = Mgr::Save().cached();
  if (item.priceType == PriceType::Ads) {
    cell.UpdateLeftTimeUI(ShopRules::AdCoolTime(item, Mgr::Save().item()));
    // For a video item the limit comes from levelNumber and the count is kept by shopId; other
    // items use purchaseLimit and eventShopId.
    cell.UpdatePurchaseLimit(item.levelNumber, cached.GetNumberOfBoughtAdsItem(item.shopId));
  } else {
    cell.UpdatePurchaseLimit(item.purchaseLimit, cached.GetNumberOfBoughtEventItem(item.eventShopId));
  }
}

void ShopInnerPanelUI::UpdateAdsCellUI() {
  for (const auto& [shopId, cell] : _adCells) {
    const ShopItem& ad = ShopRules::RowOf(shopId);
    UpdateCellUI(*cell, ad, ShopRules::IsAdSoldOut(ad, Mgr::Save().cached()));
  }
}

void ShopInnerPanelUI::OnCellClicked(const ShopItem& item) {
  // A purchase can end after its page has closed (a square left during a video): then nobody is told.
  ShopItemClickHandler::HandleItemClick(
      item, *main,
      [page = Handle(*this)](const ShopItem& bought) {
        if (page) page->OnBoughtEnd(bought);
      },
      _purchase.get());
}
