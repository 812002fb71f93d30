#pragma once

#include "ui/menu/ToggleMenuPanelBaseUI.h"

class MissionEventInnerPanelUI;
class OtherEventMissionInnerPanelUI;
class ShopMainToggleUI;

/// The mission menu: today's missions and the ladders, and while an event with missions is held, its
/// candies and its deeds. It also opens the platform's achievements and leaderboard.
class MissionMenuPanelUI : public ToggleMenuPanelBaseUI {
public:
  std::array<Handle<ShopMainToggleUI>, 4> mainMissionToggles;
  Handle<PressButton> achivementBtn, leaderboardBtn;

  MissionMenuPanelUI();

  bool Setup() override;
  void OnActivate() override;
  Handle<MissionEventInnerPanelUI> eventMissionInnerPanelUI() const;
  Handle<OtherEventMissionInnerPanelUI> otherEventMissionInnerPanelUI() const;

  void OnCreated() override;
};
