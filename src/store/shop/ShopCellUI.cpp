/*
 * Builds and fills the shop's cells: a common one with picture, name and price tag, and kinds for
 * ads, coins and furniture. The coin and furniture cells run the base OnCreated first, because
 * they build their own parts into the display node that it binds. Currency, sold-out state,
 * countdown and lock all colour the same price tag, so the last call wins and their order matters.
 */
#include "store/shop/ShopCellUI.h"

#include <algorithm>

#include "core/defines/DefineManager.h"
#include "core/util/NodeExtensions.h"
#include "engine/text/UIText.h"
#include "flow/Mgr.h"
#include "store/iap/QorvIAPManager.h"
#include "ui/canvas/HudKit.h"
#include "ui/widget/FurnitureIconUI.h"

using namespace kit;

namespace {

Color Pale(Color color) {
  return Lerp(Theme::White, color, 0.4f);
}

}  // namespace

// The cases are tested from the store's price down to a plain number. Coins, gems and candy all
// end in that number, and only the icon from SetCurrency tells them apart.
std::string PriceText(const ShopItem& item) {
  if (item.isPay()) {
    const IAPShopItem* row = item.paidRow();
    return Mgr::IAP().GetLocalizedPriceString(row ? row->purchaseItemId : "");
  }
  if (item.priceType == PriceType::Ads) return Localize("ads_play");
  return item.priceType == PriceType::Free ? Localize("free_with_font") : hud::Grouped(item.price);
}

void ShopCellUI::SetHeader(std::string_view text) {
  // Counts characters rather than bytes: in UTF-8 the bytes after a character's first have 10 as
  // their top bits. "Café" takes five bytes, but its last one is skipped, which gives 4.
  const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
  if (characters >= LongHeaderLength) {
    headerText->fontSize = LongHeaderSize;
    // A long name takes a little of the room above its box, for a second line.
    SetTop(headerText->node(), 10);
  }
  headerText->SetText(text);
}

void ShopCellUI::OnCreated() {
  const Widget name = Box({Label("", HeaderSize).Heavy().Bind(headerText).Fill()}).Height(80);
  const Widget face = Column({Gap(12), Display().Grow(), name, PriceTag(), Gap(12)})
                          .Spacing(4)
                          .Padding({16, 0, 16, Theme::Lip});
  Column({face.Plated(Theme::White, 40, Theme::Lip).Grow(), Badge().Bind(_badge).Hidden()})
      .Edit<LayoutElement>([](LayoutElement& element) { element.fitsContent = false; })
      .Add<PressButton>()
      .Bind(_button)
      .OnClick([this] {
        // Copied before the call, so that the handler survives a change of onPressed that it makes
        // itself.
        if (const Action action = onPressed) action();
      })
      .Become(node());
  // Looked up after Become, when the children exist. The plated face has to stay first in the
  // column, since child(0) is taken to be the one that carries the Plate.
  _button->face = node().child(0).Get<Plate>();
  _button->color = Theme::White;
}

// Only the picture sits inside display, the node that derived cells add to. The patch, the limit
// and the sold-out tag are its siblings, so changes to display leave them alone.
Widget ShopCellUI::Display() {
  const Widget limit =
      Row({Label("", Theme::SmallestText).Heavy().Bind(_limitText)}).Padding(12, 0).Backed(Theme::White, 20);
  return Box({Box().Backed(Theme::Cream, 26).Fill().Bind(_patch),
              Box({Icon({}, 164).Bind(mainIconImage)}).Fill().Bind(display),
              limit.At(Anchor::TopRight, -6, -6).Bind(_limit),
              hud::Tag(Localize("menu_shop_fur_soldout"), Theme::Pink)
                  .At(Anchor::Center)
                  .Turned(10)
                  .Bind(_soldOut)
                  .Hidden()});
}

Widget ShopCellUI::PriceTag() {
  return Row({Icon({}, 48).Bind(footerIconImage), Label("", 36).Heavy().OneLine().Bind(footerText)})
      .Spacing(8)
      .Height(64)
      .With([this](Node& tag) { _tag = Plate::AddShape(tag, Theme::Sun, 32); });
}

void ShopCellUI::SetCurrency(PriceType type) {
  // A store's price says its own currency.
  footerIconImage->sprite = type == PriceType::Money ? Sprite() : Defines().res.GetCurrencyIcon(type);
  // Money has an empty sprite, which hides the node so that no gap for an icon remains beside the
  // text. The next currency with an icon switches it on again.
  footerIconImage->node().SetActive(static_cast<bool>(footerIconImage->sprite));
  // Coin and Gem have tints of their own; the other types, money, ads and free among them, share
  // Mint.
  SetTagColor(Lerp(Theme::White,
                   type == PriceType::Coin  ? Theme::Sun
                   : type == PriceType::Gem ? Theme::Sky
                                            : Theme::Mint,
                   0.7f));
}

void ShopCellUI::SetMainIconImage(Sprite picture, float scale) {
  mainIconImage->sprite = std::move(picture);
  // Sets the scale outright, so repeated calls do not add up.
  mainIconImage->node().SetLocalScale(scale);
}

void ShopCellUI::SetRarity(Rarity rarity) {
  switch (rarity) {
    case Rarity::Rare:
      return _patch->SetColor(Pale(Theme::Sky));
    case Rarity::SuperRare:
      return _patch->SetColor(Pale(Theme::Pink));
    case Rarity::UltraRare:
      return _patch->SetColor(Pale(Theme::Violet));
    default:
      return _patch->SetColor(Lerp(Theme::Paper, Theme::Cream, 0.6f));
  }
}

void ShopCellUI::UpdateSoldOut(bool isSoldOut) {
  _button->interactable = !isSoldOut;
  _soldOut->SetActive(isSoldOut);
  // Passing false does not bring the earlier colour back: a cell on sale again needs SetCurrency
  // for that. SetCurrency after a true would paint over the muted tag.
  if (isSoldOut) SetTagColor(Theme::Muted);
}

void ShopCellUI::UpdatePurchaseLimit(int limit, int now) {
  // A limit of -1 means none and hides the tag. Otherwise a limit of 3 with 1 bought reads 1/3.
  _limit->SetActive(limit != -1);
  _limitText->SetText(fmt::format("{}/{}", now, limit));
}

void ShopAdCellUI::UpdateSoldOut(bool isSoldOut) {
  // Remembered for UpdateLeftTimeUI, which must not put a countdown over a sold-out tag.
  _isSoldOut = isSoldOut;
  ShopCellUI::UpdateSoldOut(isSoldOut);
}

std::string ShopAdCellUI::CoolTimeText(TimeSpan span) {
  // Zero still gives 00:00, and only a negative span gives the empty text that tells the caller to
  // leave the tag alone. 65 seconds read 01:05.
  if (span.totalSeconds() < 0) return "";
  return fmt::format("{:02}:{:02}", span.minutes(), span.seconds());
}

// The countdown takes the caption's place on the tag, until the page next fills the cell.
void ShopAdCellUI::UpdateLeftTimeUI(TimeSpan span) {
  const std::string text = CoolTimeText(span);
  if (_isSoldOut || text.empty()) return;
  SetFooter(text);
  footerIconImage->sprite = "icon/clock";
  SetTagColor(Theme::Cream);
}

void ShopCoinCellUI::OnCreated() {
  ShopCellUI::OnCreated();
  Label("", Theme::ButtonText).Heavy().Outlined().OneLine().Bind(_numberText).AlongBottom(0).Build(*display);
  // Bound as node and as text, so that UpdateAnnotationText can hide the tag and write to it
  // through separate handles.
  hud::Tag("", Theme::Pink)
      .At(Anchor::TopLeft, -8, 4)
      .Turned(8)
      .Bind(_annotation)
      .Bind(_annotationText)
      .Build(*display);
  hud::Tag(Localize("menu_shop_sale"), Theme::Sun)
      .At(Anchor::TopRight, 8, 4)
      .Turned(-8)
      .Bind(_saleText)
      .Hidden()
      .Build(*display);
}

void ShopCoinCellUI::SetActiveSaleText(bool isOn) {
  _saleText->SetActive(isOn);
}

void ShopCoinCellUI::UpdateNumberText(int number) {
  _numberText->SetText(hud::Grouped(number));
}

void ShopCoinCellUI::UpdateAnnotationText(int percent) {
  // A bonus of zero hides the tag; the text is written all the same, but is not seen.
  _annotation->SetActive(percent > 0);
  _annotationText->SetText(Localize("menu_shop_percent_up", percent));
}

void FurShopCellUI::OnCreated() {
  ShopCellUI::OnCreated();
  // FurnitureIconUI draws the picture here, so the base cell's own image is switched off. Fading
  // below is needed too: UpdateIconUI reads the FadeGroup without testing for it.
  mainIconImage->node().SetActive(false);
  Box().Add<FurnitureIconUI>().Bind(_furIcon).Size(220, 176).Fading().Build(*display);
}

void FurShopCellUI::UpdateIconUI(const FurnitureInfo& info, bool isUnlocked) {
  _furIcon->UpdateUI(info, isUnlocked);
  _furIcon->node().Get<FadeGroup>()->SetAlpha(isUnlocked ? 1 : 0.4f);
}

void FurShopCellUI::UpdateLocked(std::string_view lockText) {
  // Clears what the cell showed before: the sold-out tag goes, and -1 hides the limit. It also
  // leaves the button interactable, so a locked cell still answers a press. The lock's caption,
  // icon and colour come last, over whatever the tag had.
  UpdateSoldOut(false);
  UpdatePurchaseLimit(-1, 0);
  SetHeader(Localize("menu_shop_fur_locked"));
  SetFooter(lockText);
  footerIconImage->sprite = "icon/lock";
  SetTagColor(Theme::Cream);
}
