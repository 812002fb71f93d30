#pragma once

#include "core/tables/Mission.h"
#include "core/types/MissionStatusType.h"
#include "engine/kit/Kit.h"

class GaugeBar;

/// One mission in a list: what it asks, how far the player has got, what it gives, and the button that
/// collects it once it is completed.
class MissionCondRow : public Component {
public:
  std::function<void(MissionCondRow&, const MissionInfo&)> onClicked;
  const MissionInfo* info = nullptr;

  void Setup(const MissionInfo& mission, int value, MissionStatusType status);
  void UpdateUI(const MissionInfo& mission, int value, MissionStatusType status);
  void SetupRewardText(const MissionInfo& mission);
  void SetReceivable(bool isOn);
  void OnClicked();

  /// The condition as the player reads it.
  static std::string CondText(const MissionInfo& mission);

  void OnCreated() override;

  static constexpr float Height = 196;

private:
  Handle<UIText> _condText, _progressText, _rewardValueText, _completeText;
  Handle<GaugeBar> _missionGuage;
  Handle<UIImage> _rewardIconImage;
  Handle<Node> _completeIcon, _rewardIcon;
  Handle<PressButton> _receiveButton;
};
