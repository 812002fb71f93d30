/*
 * Builds a row of tabs that filter furniture by kind, and tells which one is on. Each tab passes
 * its kind to its callback when it is turned on.
 */
#include "room/menu/FurnitureTypeToggleGroup.h"

using namespace kit;

namespace {

struct TypeTab {
  const char* name;
  FurnitureType type;
};

using Type = FurnitureType;
// Kinds are flags joined with |, so one tab can cover several. The first entry becomes the default
// tab.
const TypeTab TypeTabs[] = {
    {"all", static_cast<Type>(0x1FFFF)},
    {"chair", Type::DeskChair},
    {"shelf", Type::Shelf},
    {"lamp", Type::Lamp},
    {"ornament", Type::Ornament | Type::Tv | Type::Bgm},
    {"carpet", Type::Carpet},
    {"picture", Type::Picture | Type::Window | Type::WallOrnament},
    {"wall", Type::WallPaper},
    {"floor", Type::FloorPaper},
};

}  // namespace

void FurnitureTypeToggle::OnCreated() {
  TabOf(node().name, {Icon(_icon, 64)}).Padding(0).Size(104, 104).Bind(_toggle).Become(node());
  // Switching tabs also reports the one going off, which is ignored. The callback is read when the
  // event comes, so it may be set after creation.
  Listen(_toggle->onValueChanged, [this](bool isNowOn) {
    if (isNowOn && _callback) _callback(furnitureType);
  });
}

void FurnitureTypeToggleGroup::OnCreated() {
  Row({}).Spacing(8).Justify(Alignment::Center).Add<ToggleGroup>().Become(node());
  for (const auto& [name, type] : TypeTabs) {
    // One name serves the node and the icon: "chair" gives "tab_chair" and "icon/tab_chair".
    const std::string tab = std::string("tab_") + name;
    toggles.emplace_back(node().AddChild(tab).Add<FurnitureTypeToggle>(type, "icon/" + tab));
  }
  defaultToggle = toggles.front();
}

void FurnitureTypeToggleGroup::Setup() {
  // An earlier choice is kept. The default is turned on silently, so no callback runs.
  if (!isAnyActive()) defaultToggle->SetOnWithoutEvent();
}

Handle<FurnitureTypeToggle> FurnitureTypeToggleGroup::activeToggle() const {
  const auto active = std::ranges::find_if(toggles, [](const auto& toggle) { return toggle->isOn(); });
  return active != toggles.end() ? *active : nullptr;
}
