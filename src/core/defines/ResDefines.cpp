/*
 * Maps currencies, kinds of reward and accessory types to icons. Most are fixed names, but candies
 * and tickets ask `HeldEvent` for the current event's row, and an accessory's type is read from
 * the registry.
 */
#include "core/defines/ResDefines.h"

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"

Sprite ResDefines::GetCurrencyIcon(PriceType type) const {
  // Null when no event is on or its id has no row; candies and tickets then fall back to their
  // general icons.
  const QorvEventInfo* event = HeldEvent::info();
  switch (type) {
    case PriceType::Coin:
      return "icon/coin";
    case PriceType::Gem:
      return "icon/gem";
    case PriceType::Money:
      return "icon/money";
    case PriceType::Ads:
      return "icon/ad";
    case PriceType::Candy:
      return event ? event->candySprite : "icon/candy";
    case PriceType::Ticket:
      return event ? event->ticketSprite : "icon/event_ticket";
    case PriceType::FortuneTicket:
      return "icon/fortune_ticket";
    default:
      return {};
  }
}

Sprite ResDefines::GetRewardTypeIcon(RewardType type, int rewardId) const {
  // Accessories are gifts with ids from `FirstAccessoryId` up. They must be caught before the
  // switch, whose `CharaGift` case would show them as plain gifts.
  if (type == RewardType::CharaGift && rewardId >= CharaGift::FirstAccessoryId) {
    const AccessoryInfo* accessory = Defines().acc.GetInfo(rewardId);
    // An id without a row is shown with the glasses icon rather than none.
    return GetAccessoryIcon(accessory ? accessory->accessoryType : AccessoryType::Glasses);
  }
  if (IsFurniture(type)) return "icon/furniture";
  switch (type) {
    case RewardType::Vorla:
      return LocalizeSprite("qorv_on");
    case RewardType::HookVorla:
      return LocalizeSprite("hook_vorla");
    case RewardType::Buf:
      return "icon/boost";
    case RewardType::Item:
      return "icon/item";
    case RewardType::Passive:
      return "icon/passive";
    case RewardType::CharaGift:
      return "icon/gift";
    case RewardType::ProfileIcon:
      return "icon/profile_icon";
    default:
      return {};
  }
}

// Portraits fill their picture to the edge, where other icons leave a margin.
float ResDefines::GetRewardTypeScale(RewardType type) const {
  return type == RewardType::ProfileIcon ? 0.9f : 1;
}

Sprite ResDefines::GetAccessoryIcon(AccessoryType type) const {
  // The switch compares whole values, so a combination of types that has no case of its own also
  // ends at the glasses icon.
  switch (type) {
    case AccessoryType::Hat:
      return "icon/acc_hat";
    case AccessoryType::RibbonNeck:
      return "icon/acc_ribbon_neck";
    case AccessoryType::RibbonHead:
      return "icon/acc_ribbon_head";
    case AccessoryType::Ribbon:
      return "icon/acc_ribbon";
    default:
      return "icon/acc_glasses";
  }
}
