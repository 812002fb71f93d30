/*
 * Builds the popup that shows an item with its price before it is bought, and its variant for
 * packs. OnCreated lays the window out once and binds the handles; Setup then fills those handles
 * from a ShopItem, so it has to come after the layout exists. A press on the buy button only runs
 * onBuyPressed, which whoever opened the popup supplies. The pack variant swaps the Details row
 * and needs SetupReward after Setup to fill it.
 */
#include "store/shop/ShopConfirmPopup.h"

#include "core/defines/DefineManager.h"
#include "core/text/LocalizationManager.h"
#include "engine/base/Utf.h"
#include "pet/reward/RewardRow.h"
#include "store/shop/ShopCellUI.h"
#include "ui/widget/Decorations.h"
#include "ui/widget/PrizeStage.h"
#include "ui/widget/RarityStarUI.h"

using namespace kit;

namespace {

constexpr float StageHeight = 380;

float NameFontSize(std::string_view name) {
  // Length is counted in UTF-16 units and the limit itself already counts as too long: a Japanese
  // name of 17 units gets size 50, one of 18 gets 40.
  const std::string& language = LocalizationManager::Instance().usingLangCode();
  const int tooLong = language == "ja" ? 18 : language == "en" ? 30 : 29;
  return Utf::Utf16Length(name) < tooLong ? 50 : 40;
}

}  // namespace

void ShopConfirmPopup::OnCreated() {
  Window("shopConfirm", {Display(), Box().Add<RarityStarUI>().Bind(_rarityUI), Body().Bind(_mainText),
                         Details(), Row({NoButton(Localize("shop_not_now")), BuyButton()})})
      .Spacing(28)
      .Become(node());
}

Widget ShopConfirmPopup::Display() {
  return Box({Box().Backed(Theme::Cream, Theme::Corner).Fill(),
              PrizeStage::Teasing(Box(), StageHeight).Fill().Bind(_halo),
              Decorations::Moving(Icon().Size(440, 300).Bind(_mainIconImage), {.bob = 8, .rock = 1.5f}),
              Icon({}, 80).At(Anchor::TopLeft, 20, -20).Bind(_rewardTypeIcon)})
      .Height(StageHeight);
}

Widget ShopConfirmPopup::Details() {
  return Row({Note().OneLine().Bind(_sizeHeaderText), Label().Heavy().OneLine().Bind(_sizeValueText)})
      .Spacing(16)
      .Padding(36, 10)
      .Backed(Theme::Cream, 36)
      .Hug();
}

Widget ShopConfirmPopup::BuyButton() {
  return ButtonOf(
             "buy",
             {Label(Localize("shop_buy"), Theme::ButtonText).Heavy(), Icon({}, 60).Bind(_currencyIconImage),
              Label("", Theme::ButtonText).Heavy().OneLine().Bind(_priceNumberText)},
             Style::Accent)
      .Grow()
      .Bind(okButton)
      .OnClick([this] { OnOkPressed(); });
}

void ShopConfirmPopup::Setup(const ShopItem& item, bool isSufficient, int size) {
  this->isSufficient = isSufficient;
  header_text->fontSize = NameFontSize(item.itemName());
  SetHeader(item.itemName());
  _mainText->SetText(item.effectText());
  ShowPicture(item);
  ShowPrice(item, isSufficient);
  // ShopPackConfirmPopup overrides Details and binds no amount texts, so for a pack this handle is
  // empty and Setup ends here.
  if (!_sizeHeaderText) return;
  _sizeHeaderText->SetText(Localize(item.sizeHeaderKey));
  _sizeValueText->SetText(Localize(item.sizeValueKey, size));
}

void ShopConfirmPopup::ShowPicture(const ShopItem& item) {
  const ResDefines& res = Defines().res;
  _mainIconImage->sprite = item.iconSprite;
  _mainIconImage->node().SetLocalScale(res.GetRewardTypeScale(item.rewardType));
  _rewardTypeIcon->sprite = res.GetRewardTypeIcon(item.rewardType, item.rewardId);
  _rewardTypeIcon->node().SetActive(static_cast<bool>(_rewardTypeIcon->sprite));
  _rarityUI->node().SetActive(item.rarity != Rarity::None);
  _rarityUI->UpdateUI(item.rarity);
  // Anything sold for real money gets the halo whatever its rarity; other items need SuperRare or
  // above.
  _halo->SetActive(item.rarity >= Rarity::SuperRare || item.isPay());
}

void ShopConfirmPopup::ShowPrice(const ShopItem& item, bool isSufficient) {
  _currencyIconImage->sprite = Defines().res.GetCurrencyIcon(item.priceType);
  // A store's price says its own currency.
  _currencyIconImage->node().SetActive(_currencyIconImage->sprite && !item.isPay());
  _priceNumberText->SetText(PriceText(item));
  // Only the short case touches the colours; otherwise the ones set in BuyButton stay.
  if (isSufficient) return;
  _priceNumberText->SetColor(Defines().color.redText);
  okButton->color = Theme::White;  // Red would not read on the button's own colour.
}

// It neither looks at isSufficient nor closes the popup, so a press with too little currency
// reaches the callback too.
void ShopConfirmPopup::OnOkPressed() {
  if (onBuyPressed) onBuyPressed();
}

Widget ShopPackConfirmPopup::Details() {
  return Box().Add<RewardRow>().Bind(_rewardRow);
}

void ShopPackConfirmPopup::SetupReward(int shopId) {
  // The thirty-day pack's gems come day by day on its stamp card, which its text describes.
  const IAPShopItem* paid = Defines().iapShopItemTable.Find(shopId);
  // A pack without a row in the paid table counts as not monthly, so its contents are listed.
  const bool isMonthly = paid && paid->itemType == ShopItemType::Day30Pack;
  _rewardRow->node().SetActive(!isMonthly);
  if (!isMonthly) _rewardRow->CreateCells(Defines().packContentTable.GetRewards(shopId));
}
