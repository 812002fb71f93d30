#pragma once

#include "core/tables/ShopItem.h"
#include "ui/popup/PopUpWindowBase.h"

class RarityStarUI;
class RewardRow;

/// Shows an item and its price before it is bought. Its buy button leaves it open; the purchase closes it.
class ShopConfirmPopup : public YesNoPopupBase {
public:
  Action onBuyPressed;

  /// `size` is how much of it the player holds.
  /// The player has what it costs.
  bool isSufficient = true;

  void Setup(const ShopItem& item, bool isSufficient, int size);

  void OnOkPressed() override;
  void OnCreated() override;

protected:
  /// What stands between the description and the buttons.
  virtual kit::Widget Details();

private:
  kit::Widget Display();
  kit::Widget BuyButton();
  void ShowPicture(const ShopItem& item);
  void ShowPrice(const ShopItem& item, bool isSufficient);

  Handle<UIImage> _mainIconImage, _currencyIconImage, _rewardTypeIcon;
  Handle<UIText> _mainText, _priceNumberText, _sizeHeaderText, _sizeValueText;
  Handle<RarityStarUI> _rarityUI;
  Handle<Node> _halo;
};

/// The same for a pack, with its contents in place of the amount held.
class ShopPackConfirmPopup : public ShopConfirmPopup {
public:
  void SetupReward(int shopId);

private:
  kit::Widget Details() override;

  Handle<RewardRow> _rewardRow;
};
