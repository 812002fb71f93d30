#pragma once

#include "core/tables/ShopItem.h"
#include "store/shop/ShopInnerPanelUI.h"

struct FortuneInfo;
class ShopBannerUI;

/// The event square's shop: candies for real money, gems and a video, the event's goods for candies, and the
/// event's packs.
class EventSquareInnerPanelUI : public ShopInnerPanelUI {
public:
  static constexpr int OfferCells = 9;

  /// The goods' cells to a row on a page that wide: three on a phone, more where the screen is wider.
  static int OfferColumnsFor(float pageWidth);

  /// Before Setup.
  void SetEventInfo(int eventId, const FortuneInfo* fortune, Action onBoughtEnd);
  void Setup(Main& controller) override;
  void UpdateAllCellUI() override;
  void OnSecsUpdate() override { UpdateEventAdsCellUI(); }

  void OnCreated() override;

protected:
  void OnBoughtEnd(const ShopItem& item) override;

private:
  void SetEventUI();
  void UpdateEventBanners();
  void UpdateIAPCellUI();
  void UpdateCurrencyCellUI();
  kit::Widgets BannerSlots();
  void UpdateItemExchangeCell();
  void UpdateEventAdsCellUI();
  void UpdateEventCellUI(ShopCellUI& cell, const ShopItem& item);

  int _eventId = -1;
  const FortuneInfo* _eventFortune = nullptr;
  Action _onBoughtEnd;
  std::vector<ShopItem> _eventItems, _furItems, _giftItems;
  Handle<ShopCellUI> _candyCell, _iapCandyCell;
  std::array<Handle<ShopBannerUI>, 2> _banners;
  Handle<Node> _bannerShelf;
  Handle<ShopAdCellUI> _adCandyCell;
  std::array<Handle<ShopCellUI>, OfferCells> _itemCells;
  std::vector<Handle<Node>> _itemCellFrames;
  int _offerColumns = Columns;
  Handle<Node> _currencyShelf, _itemShelf;
  Handle<UIImage> _ticketIcon;
  Handle<Node> _ticketRow;
  Handle<UIText> _ticketText;
};
