/*
 * Builds the row of filter tabs, reports the one the player turns on, and decides in Passes which
 * gifts a filter lets through. One table drives the tabs, so a new filter needs a row there and,
 * if it is no plain accessory type, a case in Passes.
 */
#include "pet/gift/CharaGiftTypeToggleGroup.h"

#include "core/defines/DefineManager.h"
#include "engine/kit/Kit.h"

namespace {

struct Filter {
  const char* name;
  const char* icon;
  AccessoryType value;
};

constexpr std::array<Filter, 7> Filters = {{
    {"giftsAll", "icon/tab_all", CharaGiftTypeToggleGroup::Everything},
    {"giftsPlain", "icon/gift", AccessoryType::None},
    {"giftsHat", "icon/acc_hat", AccessoryType::Hat},
    {"giftsGlasses", "icon/acc_glasses", AccessoryType::Glasses},
    {"giftsNeck", "icon/acc_ribbon_neck", AccessoryType::RibbonNeck},
    {"giftsHead", "icon/acc_ribbon_head", AccessoryType::RibbonHead},
    {"giftsRibbon", "icon/acc_ribbon", AccessoryType::Ribbon},
}};

}  // namespace

void CharaGiftTypeToggleGroup::OnCreated() {
  using namespace kit;
  Row({}).Spacing(10).Add<ToggleGroup>().Become(node());
  for (const Filter& filter : Filters) {
    const auto tell = [this, value = filter.value](bool isOn) {
      // Switching tabs also turns the old one off; only the tab that comes on is reported, so one
      // switch gives one signal.
      if (isOn) onToggled.Emit(value);
    };
    Node& tab = TabOf(filter.name, {Icon(filter.icon, 64)}).Grow().OnToggle(tell).Build(node());
    _toggles.emplace_back(filter.value, tab.Get<UIToggle>());
  }
  Select(Everything);
}

void CharaGiftTypeToggleGroup::Select(AccessoryType filter) {
  for (const auto& [value, toggle] : _toggles) {
    if (value == filter) toggle->SetOnWithoutEvent(true);
  }
}

bool CharaGiftTypeToggleGroup::Passes(int giftId, AccessoryType filter) {
  const CharaGift* gift = Defines().charaGift.GetInfo(giftId);
  if (!gift) return false;
  if (HasAll(filter, Everything)) return true;
  if (filter == AccessoryType::None) return gift->giftType == CharaGiftType::Consumable;
  const AccessoryInfo* accessory = Defines().acc.GetInfo(giftId);
  // This is equality, not a flag test: a RibbonNeck accessory passes the RibbonNeck tab but not
  // the Ribbon one.
  return accessory && accessory->accessoryType == filter;
}
