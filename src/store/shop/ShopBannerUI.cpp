/*
 * Builds the shop's wide banner card and fills it from an item's row. OnCreated makes all the
 * parts once and binds them to handles, so Setup can only run after it. Setup chooses the picture
 * layout when the row has a banner sprite and the reward boxes otherwise, then fills in the time
 * left and the price. Whether the card is sold out is set apart from this, through UpdateSoldOut.
 */
#include "store/shop/ShopBannerUI.h"

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "core/types/ServerClock.h"
#include "flow/Mgr.h"
#include "store/iap/QorvIAPManager.h"
#include "ui/canvas/HudKit.h"
#include "ui/event/EventIconButton.h"

using namespace kit;

namespace {

// A weight of 0.35 leaves the back 65 percent white, so it stays paler than the header colours. A
// colour without a case of its own gets the sky tint.
Color BackOf(BannerColorType color) {
  switch (color) {
    case BannerColorType::Purple:
      return Lerp(Theme::White, Theme::Violet, 0.35f);
    case BannerColorType::Orange:
      return Lerp(Theme::White, Theme::DeepSun, 0.35f);
    case BannerColorType::Pink:
      return Lerp(Theme::White, Theme::Pink, 0.4f);
    default:
      return Lerp(Theme::White, Theme::Sky, 0.4f);
  }
}

// Separate from BackOf because a row names its two colours independently: a Purple back may carry
// an Orange header.
Color HeaderOf(BannerColorType color) {
  switch (color) {
    case BannerColorType::Purple:
      return Theme::DeepViolet;
    case BannerColorType::Orange:
      return Theme::DeepSun;
    case BannerColorType::Pink:
      return Theme::DeepPink;
    default:
      return Theme::DeepSky;
  }
}

/// What a reward that is not counted says instead of a number.
std::string WordsOf(const QorvReward& reward) {
  // Has to stay in step with IsCounted: a type that is missing from both ends up with an empty
  // caption.
  switch (reward.rewardType()) {
    case RewardType::Buf:
      return fmt::format("{}{}", reward.value, Localize("unit_buf_minutes"));
    case RewardType::Furniture:
    case RewardType::FurnitureUnlock:
    case RewardType::FurnitureUnlockAndGet:
    case RewardType::FurnitureWithoutBuf: {
      const FurnitureInfo* info = Defines().furniture.GetInfo(reward.rewardId);
      // An id that the table does not know falls back to the enum's zero value instead of reading
      // through a null pointer.
      const FurnitureType type = info ? info->type : FurnitureType{};
      return Localize(type == FurnitureType::FloorPaper  ? "reward_floorpaper_limited"
                      : type == FurnitureType::WallPaper ? "reward_wallpaper_limited"
                                                         : "reward_fur_limited");
    }
    case RewardType::Vorla:
    case RewardType::HookVorla:
      return Localize("reward_qorv_unlock");
    case RewardType::ProfileIcon:
      return Localize("reward_profileIcon");
    case RewardType::AdsRemoved:
      return Localize("reward_removeads");
    default:
      return "";
  }
}

// Decides which of the two labels BannerContentUI::Setup shows: the number for the types listed
// here, the words of WordsOf for the rest.
bool IsCounted(RewardType type) {
  using enum RewardType;
  return type == Coin || type == Gem || type == Item || type == CharaGift || type == Candy ||
         type == EventTicket || type == FortuneTicket || type == DiceCard;
}

}  // namespace

void BannerContentUI::OnCreated() {
  Column({Icon({}, 120).Bind(_itemImage),
          Label("", Theme::SmallText).Heavy().OneLine().Bind(_valueTextNumber),
          Label("", 26).Bind(_valueTextCharacter)})
      .Spacing(4)
      .Padding(10)
      .Backed(Theme::White.WithAlpha(0.85f), 28)
      .Size(210, 210)
      .Become(node());
}

void BannerContentUI::Setup(const QorvReward& reward) {
  _itemImage->sprite = Defines().GetGradedSprite(reward.rewardType(), reward.rewardId, reward.value);
  const bool isCounted = IsCounted(reward.rewardType());
  _valueTextNumber->node().SetActive(isCounted);
  _valueTextCharacter->node().SetActive(!isCounted);
  // Both labels are written whatever the type, so a box that is filled again keeps no text from
  // its earlier reward, not even in the hidden label.
  _valueTextNumber->SetText(fmt::format("×{}", hud::Grouped(reward.value)));
  _valueTextCharacter->SetText(WordsOf(reward));
}

void ShopBannerUI::OnCreated() {
  Widgets boxes;
  // One box for each slot of the array is made up front; SetupWithContent later hides those it
  // does not need, so filling a card creates no nodes.
  for (Handle<BannerContentUI>& box : _contents) boxes.push_back(Box().Add<BannerContentUI>().Bind(box));
  const Widget header = Label("", Theme::ButtonText).Heavy().OneLine().Bind(_headerText);
  const Widget picture = Row({Image({}).Size(400, 260).Bind(_mainIconImage),
                              Label("", Theme::BodyText).Heavy().Grow().Bind(_descText)})

                             .Spacing(20)
                             .Bind(_useBannerSpriteObj);
  const Widget contents = Column({Label("", Theme::SmallText).Heavy().OneLine().Bind(_reccomendText),
                                  Row(boxes).Spacing(16).Bind(_contentRow)})
                              .Spacing(8)
                              .Bind(_useContentObj);
  const Widget price = Row({Label("", Theme::ButtonText).Heavy().OneLine().Bind(_priceText)})
                           .Padding(28, 6)
                           .Backed(Theme::Sun, 36);
  // The same tag is bound twice: as a node, to be hidden for a permanent item, and as the text
  // that shows the time left.
  const Widget time = hud::Tag("", Theme::White).Bind(_timelimitObj).Bind(_timelimitText);
  // Picture and contents share one box and would overlap if both were active; SetUseLauout keeps
  // exactly one of them on.
  const Widget face = Column({Box({header}).Height(84), Box({picture, contents}).Grow(),
                              Row({time, Spacer(), price}).Padding(24, 12)})
                          .Spacing(4);
  Box({face.Plated(Theme::White, 40, Theme::Lip).Fill().Bind(_back),
       hud::Tag(Localize("menu_shop_fur_soldout"), Theme::Pink)
           .At(Anchor::Center)
           .Turned(8)
           .Bind(_soldOutImage)
           .Hidden()})
      .Size(Size.x, Size.y)
      .Add<PressButton>()
      .Bind(_button)
      .OnClick([this] {
        // The handler is read at the press, so it may be assigned after the card is built. It is
        // copied first, so that a handler that replaces onPressed does not destroy itself while it
        // runs.
        if (const Action action = onPressed) action();
      })
      .Become(node());
}

void ShopBannerUI::Setup(const IAPShopItem& item) {
  _back->SetColor(BackOf(item.backColor));
  _headerText->SetColor(HeaderOf(item.headerColor));
  _timelimitObj->SetActive(!item.isPermanent);
  if (item.bannerSprite) {
    SetupWithBannerSprite(item);
  } else {
    SetupWithContent(item);
  }
  if (!item.isPermanent) {
    // A row in the hold table takes precedence over the item's own end time.
    const ShopHoldInfo* hold = Defines().shopHoldInfoTable.Find(item.shopId);
    const DateTime end = hold ? hold->EndDate() : item.EndTime();
    // Worked out once for each Setup: the text does not count down by itself, and needs another
    // Setup to be brought up to date.
    _timelimitText->SetText(
        Localize("shop_banner_left", UIUtils::GetLeftTimeString(end - ServerClock::Now())));
  }
  SetupPrice(item);
}

void ShopBannerUI::SetupWithBannerSprite(const IAPShopItem& item) {
  SetUseLauout(0);
  _headerText->SetText(item.itemName());
  std::string description;
  if (Mgr::Local().ContainsKey(item.bannerKey())) {
    // The candy's name goes into the text only while an event is held and has its info; otherwise
    // the text is fetched without an argument. Without a text for the banner's key the description
    // is cleared.
    const QorvEventInfo* event = HeldEvent::isHeld() ? HeldEvent::info() : nullptr;
    description =
        event ? Localize(item.bannerKey(), Localize(event->candyKey())) : Localize(item.bannerKey());
  }
  _descText->SetText(description);
  _mainIconImage->sprite = item.bannerSprite;
}

void ShopBannerUI::SetupWithContent(const IAPShopItem& item) {
  _headerText->SetText(item.itemName());
  _reccomendText->SetText(Mgr::Local().ContainsKey(item.bannerKey()) ? Localize(item.bannerKey()) : "");
  std::vector<QorvReward> rewards;
  if (!item.isPack) {
    rewards.push_back(item.ToReward());
  } else {
    rewards = Defines().packContentTable.GetRewards(item.shopId);
  }
  SetUseLauout(static_cast<int>(rewards.size()));
  // Runs over the boxes and not the rewards, so it never leaves the array. With two rewards, boxes
  // 0 and 1 are filled and 2 and 3 hidden, which also clears what a longer pack left there.
  for (size_t i = 0; i < _contents.size(); ++i) {
    _contents[i]->node().SetActive(i < rewards.size());
    if (i < rewards.size()) _contents[i]->Setup(rewards[i]);
  }
}

// Only zero or not zero matters here; how many boxes show is settled in SetupWithContent.
void ShopBannerUI::SetUseLauout(int lauoutNumber) {
  _useBannerSpriteObj->SetActive(lauoutNumber == 0);
  _useContentObj->SetActive(lauoutNumber != 0);
}

// A price in money comes from the store by product id, and the row's own number is not used for
// it. Other prices, unless free, show that number without naming the currency.
void ShopBannerUI::SetupPrice(const IAPShopItem& item) {
  if (item.priceType == PriceType::Money) {
    _priceText->SetText(Mgr::IAP().GetLocalizedPriceString(item.purchaseItemId));
  } else if (item.priceType == PriceType::Free) {
    _priceText->SetText(Localize("free_with_font"));
  } else {
    _priceText->SetText(hud::Grouped(item.price));
  }
}

// Setup does not reset this, so a card that is given another item keeps its earlier state until
// this is called again.
void ShopBannerUI::UpdateSoldOut(bool isSoldOut) {
  _button->interactable = !isSoldOut;
  _soldOutImage->SetActive(isSoldOut);
}
