#pragma once

#include "activities/mission/MissionCondRow.h"
#include "ui/menu/ToggleMenuPanelBaseUI.h"

class InfiniteScroll;
class PopUpWindowBase;
class MissionManager;
class ShopMainToggleUI;

/// One tab of the mission menu: a list of missions, those ready to collect first.
class MissionInnerPanelUI : public InnerPanelBaseUI {
public:
  MissionType missionType;
  Handle<InfiniteScroll> infiniteScroll;
  /// This tab's toggle, which carries its badge.
  Handle<ShopMainToggleUI> shopToggle;
  Handle<MissionManager> missionManager;

  explicit MissionInnerPanelUI(MissionType type) : missionType(type) {}

  void Setup(Main& controller) override;
  void OnActivate() override;
  void OnDeactivate() override;
  virtual MissionStatusType GetStatus(int /*missionId*/) { return MissionStatusType::NotCompleted; }
  virtual void UpdateStatus(int /*missionId*/, MissionStatusType /*status*/) {}
  virtual void UpdateUI();
  /// Grants the reward of a completed mission and saves everything that changed at once.
  void OnClickedRewardButton(MissionCondRow& row, const MissionInfo& mission);

  void OnCreated() override;

protected:
  /// The rows this tab shows, in its order.
  virtual std::vector<const MissionInfo*> Missions() = 0;
  virtual int ValueOf(const MissionInfo& mission) = 0;
  virtual bool HasCompleted() = 0;
  virtual void OnReceived() {}
  /// A line above the list, such as the event's candies.
  virtual kit::Widget Header() { return kit::Box(); }

  void CreateRows(int count);
  void SetBadge();
  std::vector<const MissionInfo*> missions;

private:
  void FillCell(int index, Node& cell);
  Routine<> AfterRewardPopup(Handle<PopUpWindowBase> popup);
  Handle<ScrollView> _scroll;
  Handle<Node> _emptyNote;
};

class MissionDailyInnerPanelUI : public MissionInnerPanelUI {
public:
  MissionDailyInnerPanelUI() : MissionInnerPanelUI(MissionType::Daily) {}
  MissionStatusType GetStatus(int missionId) override;
  void UpdateStatus(int missionId, MissionStatusType status) override;

protected:
  std::vector<const MissionInfo*> Missions() override;
  int ValueOf(const MissionInfo& mission) override;
  bool HasCompleted() override;
};

/// A tab whose statuses the play file keeps, by mission id: the ladders and the event's missions.
class SavedMissionInnerPanelUI : public MissionInnerPanelUI {
public:
  using MissionInnerPanelUI::MissionInnerPanelUI;
  MissionStatusType GetStatus(int missionId) override;
  void UpdateStatus(int missionId, MissionStatusType status) override;
};

class MissionNormalInnerPanelUI : public SavedMissionInnerPanelUI {
public:
  MissionNormalInnerPanelUI() : SavedMissionInnerPanelUI(MissionType::Normal) {}

protected:
  std::vector<const MissionInfo*> Missions() override;
  int ValueOf(const MissionInfo& mission) override;
  bool HasCompleted() override;
  void OnReceived() override;
};

class MissionEventInnerPanelUI : public SavedMissionInnerPanelUI {
public:
  Handle<UIText> allCandy;
  Handle<UIImage> eventCurrencyIcon;

  MissionEventInnerPanelUI() : SavedMissionInnerPanelUI(MissionType::Event) {}
  void UpdateUI() override;

protected:
  std::vector<const MissionInfo*> Missions() override;
  int ValueOf(const MissionInfo& mission) override;
  bool HasCompleted() override;
  kit::Widget Header() override;
};

class OtherEventMissionInnerPanelUI : public SavedMissionInnerPanelUI {
public:
  OtherEventMissionInnerPanelUI() : SavedMissionInnerPanelUI(MissionType::OtherEvent) {}

protected:
  std::vector<const MissionInfo*> Missions() override;
  int ValueOf(const MissionInfo& mission) override;
  bool HasCompleted() override;
  void OnReceived() override;
};
