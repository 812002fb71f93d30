/*
 * Builds the mission menu with four tabs, their pages and the two buttons that open achievements
 * and the leaderboard. A tab and its page are tied together by index alone, across `Tabs`,
 * `mainMissionToggles`, `mainToggles` and `innerPanels`. `OnCreated` lays them out, `Setup` gives
 * each page the toggle whose badge it controls, and `OnActivate` shows or hides the two event
 * tabs.
 */
#include "activities/mission/MissionMenuPanelUI.h"

#include "activities/events/QorvEventManager.h"
#include "activities/mission/MissionInnerPanelUI.h"
#include "flow/Mgr.h"
#include "store/services/QorvGameServices.h"
#include "store/shop/ShopMainToggleUI.h"

using namespace kit;

namespace {

struct TabEntry {
  const char *name, *labelKey, *icon;
};

// The order is fixed by the code below: entry i labels toggle i and opens page i, and 2 and 3 are
// taken to be the event tabs. A new tab also needs a page and a larger toggle array.
constexpr TabEntry Tabs[] = {
    {"dailyMissionTab", "mission_tab_daily", "icon/calendar"},
    {"normalMissionTab", "mission_tab_normal", "icon/missions"},
    {"eventMissionTab", "mission_tab_event", "icon/candy"},
    {"otherEventMissionTab", "mission_tab_other_event", "icon/star"},
};

bool AreEventTabsShown() {
  return Mgr::Event().isAnyEventHeldAndHasMission();
}

}  // namespace

MissionMenuPanelUI::MissionMenuPanelUI() {
  showEase = hideEase = Ease::Linear;  // Menu panels slide evenly.
  showSecs = hideSecs = 0.3f;
  menuHeight = 920;
}

void MissionMenuPanelUI::OnCreated() {
  Widgets tabs;
  for (const TabEntry& tab : Tabs)
    tabs.push_back(
        Widget(tab.name).Add<ShopMainToggleUI>(Sprite(tab.icon)).Bind(mainMissionToggles[tabs.size()]));
  // The slots must exist before they are indexed and bound below, and resizing later could move
  // them.
  innerPanels.resize(std::size(Tabs));
  const Widget pages = Box({Box().Add<MissionDailyInnerPanelUI>().Bind(innerPanels[0]).Fill(),
                            Box().Add<MissionNormalInnerPanelUI>().Bind(innerPanels[1]).Fill(),
                            Box().Add<MissionEventInnerPanelUI>().Bind(innerPanels[2]).Fill(),
                            Box().Add<OtherEventMissionInnerPanelUI>().Bind(innerPanels[3]).Fill()});
  const Widget services = Row({Button("achievements", Localize("mission_achievements"), Style::Quiet)
                                   .FontSize(34)
                                   .Grow()
                                   .OnClick([] { Mgr::GameServices().ShowAchievementUI(); })
                                   .Bind(achivementBtn),
                               Button("leaderboard", Localize("mission_leaderboard"), Style::Quiet)
                                   .FontSize(34)
                                   .Grow()
                                   .OnClick([] { Mgr::GameServices().ShowLeaderBoardUI(); })
                                   .Bind(leaderboardBtn)})
                              .Spacing(20);
  Frame({Gap(24), Row(tabs).Spacing(14).Add<ToggleGroup>(), pages.Grow(), services}).Become(node());
  for (size_t i = 0; i < mainMissionToggles.size(); ++i) {
    mainToggles.push_back(mainMissionToggles[i]->toggle);
    mainMissionToggles[i]->UpdateUI(true, Localize(Tabs[i].labelKey));
  }
}

// If the base set-up fails, the pages get no toggles, and their `SetBadge` does nothing.
bool MissionMenuPanelUI::Setup() {
  if (!ToggleMenuPanelBaseUI::Setup()) return false;
  for (size_t i = 0; i < innerPanels.size(); ++i)
    innerPanels[i].As<MissionInnerPanelUI>()->shopToggle = mainMissionToggles[i];
  return true;
}

void MissionMenuPanelUI::OnActivate() {
  const bool isEvent = AreEventTabsShown();
  // Done before the base call, so that the base does not start from a tab about to be hidden. If
  // the event ended while tab 3 was open, the menu reopens on 0; tab 1 would stay.
  if (!isEvent && currentMainIndex >= 2) currentMainIndex = 0;
  ToggleMenuPanelBaseUI::OnActivate();
  for (int i = 2; i < 4; ++i) mainMissionToggles[i]->node().SetActive(isEvent);
  // The pages not on show are activated too, since that is where a page refreshes its badge;
  // otherwise a reward waiting in another tab would not be marked until that tab was opened.
  for (const Handle<InnerPanelBaseUI>& page : innerPanels) {
    if (page.get() != innerPanels[currentMainIndex].get()) page->OnActivate();
  }
}

// Valid once `OnCreated` has sized `innerPanels`; before that `at` throws. The index follows the
// order of `Tabs`.
Handle<MissionEventInnerPanelUI> MissionMenuPanelUI::eventMissionInnerPanelUI() const {
  return innerPanels.at(2).As<MissionEventInnerPanelUI>();
}

Handle<OtherEventMissionInnerPanelUI> MissionMenuPanelUI::otherEventMissionInnerPanelUI() const {
  return innerPanels.at(3).As<OtherEventMissionInnerPanelUI>();
}
