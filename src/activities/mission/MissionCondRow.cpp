/*
 * Builds one mission row and keeps it in step with the mission's progress and status. The reward
 * and the received mark share one slot, and UpdateUI shows one or the other. Setup remembers the
 * mission and calls UpdateUI, but the reward's picture and text come from SetupRewardText, which
 * has to be called separately. A press goes to the owner through onClicked, with the remembered
 * mission.
 */
#include "activities/mission/MissionCondRow.h"

#include "core/defines/DefineManager.h"
#include "core/types/ParamType.h"
#include "engine/kit/GaugeBar.h"
#include "engine/kit/PressButton.h"
#include "ui/canvas/HudKit.h"

using namespace kit;

void MissionCondRow::OnCreated() {
  const Widget reward =
      Column({Icon({}, 76).Bind(_rewardIconImage), Label("", 32).Heavy().OneLine().Bind(_rewardValueText)})
          .Width(150)
          .Bind(_rewardIcon);
  const Widget done = Column({Icon("icon/check", 76),
                              Label(Localize("mission_received"), 30).Heavy().OneLine().Bind(_completeText)})
                          .Width(150)
                          .Bind(_completeIcon)
                          .Hidden();
  const Widget progress = Row({Gauge(Theme::Sun).Height(30).Grow().Bind(_missionGuage),
                               Label("", 30).Heavy().OneLine().Width(170).Bind(_progressText)})
                              .Spacing(12);
  const Widget receive =
      Button("receive", Localize("mission_receive")).FontSize(34).OneLine().MinSize(0, 0).Size(200, 92);
  Row({Box({reward, done}).Width(150),
       Column({Label("", 36).Heavy().Left().Bind(_condText), progress}).Spacing(10).Grow(),
       receive.OnClick([this] { OnClicked(); }).Bind(_receiveButton)})
      .Spacing(16)
      .Padding(20)
      .Height(Height)
      .Plated(Theme::White, 36)
      .Become(node());
}

std::string MissionCondRow::CondText(const MissionInfo& mission) {
  if (mission.missionType == MissionType::OtherEvent) {
    // The cast is unchecked: a mission of type OtherEvent must really be an OtherEventMissionInfo.
    // Categories not handled below fall through to the plain text with the value.
    const auto& deed = static_cast<const OtherEventMissionInfo&>(mission);
    if (deed.category == EventMissionCategory::EventCharaGrad) {
      const CharaTemplate* chara = Defines().charaTable.Get(deed.charaKey);
      // This text takes a character's name instead of a number. An unknown key gives an empty
      // name.
      return Localize(mission.nameKey, chara ? chara->info.defaultName() : std::string());
    }
    if (deed.category == EventMissionCategory::EventParamGrad)
      return Localize(mission.nameKey, mission.value, ToIconString(deed.paramType));
  }
  return Localize(mission.nameKey, mission.value);
}

void MissionCondRow::Setup(const MissionInfo& mission, int value, MissionStatusType status) {
  // Keeps a pointer, not a copy, so the mission must outlive the row or be replaced by another
  // Setup. UpdateUI leaves this pointer alone, so calling it directly with another mission doesn't
  // change what a press reports.
  info = &mission;
  UpdateUI(mission, value, status);
}

void MissionCondRow::UpdateUI(const MissionInfo& mission, int value, MissionStatusType status) {
  _condText->SetText(CondText(mission));
  const bool isReceived = status == MissionStatusType::Received;
  _completeIcon->SetActive(isReceived);
  _rewardIcon->SetActive(!isReceived);
  // Only Completed enables the button: before that it is visible but can't be pressed.
  SetReceivable(status == MissionStatusType::Completed);
  // A collected mission has nothing left to press.
  _receiveButton->node().SetActive(!isReceived);
  // A target of zero counts as full, which also avoids dividing by zero. The casts keep the
  // fraction: 3 of 4 gives 0.75, where whole numbers would give 0.
  _missionGuage->value =
      mission.value == 0 ? 1 : static_cast<float>(value) / static_cast<float>(mission.value);
  // The count is capped at the target, so 12 of 10 reads as 10/10.
  _progressText->SetText(
      fmt::format("{}/{}", hud::Grouped(std::min(value, mission.value)), hud::Grouped(mission.value)));
}

void MissionCondRow::SetupRewardText(const MissionInfo& mission) {
  const QorvReward reward(mission.rewardType, mission.rewardId, mission.rewardValue);
  _rewardIconImage->sprite = reward.iconSprite();
  // A reward with no info, or one that has no amount, shows its name in place of a number.
  if (!reward.info || !reward.info->hasValue) return _rewardValueText->SetText(reward.rewardName());
  switch (mission.rewardType) {
    case RewardType::Buf:
      return _rewardValueText->SetText(Localize("mission_minutes", reward.value));
    case RewardType::Passive:
      // A passive bonus shows its picture alone.
      return _rewardValueText->SetText("");
    default:
      // Other rewards show a count, so a value of 5 reads x5.
      return _rewardValueText->SetText(fmt::format("x{}", hud::Grouped(reward.value)));
  }
}

void MissionCondRow::SetReceivable(bool isOn) {
  _receiveButton->interactable = isOn;
}

void MissionCondRow::OnClicked() {
  // Does nothing until both a listener and a mission have been set, so a press before Setup is
  // ignored.
  if (onClicked && info) onClicked(*this, *info);
}
