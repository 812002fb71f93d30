#pragma once

#include <span>

#include "core/tables/Reward.h"
#include "engine/draw/UIImage.h"
#include "engine/text/UIText.h"

/// One reward in a list: its picture over its amount.
class RewardCellUI : public Component {
public:
  Handle<UIImage> iconImage;
  Handle<UIText> valText;

  void UpdateUI(const QorvReward& reward);
  static std::string AmountText(const QorvReward& reward);

  void OnCreated() override;
};

/// Rewards side by side, as in a gift or a pack: `Box().Add<RewardRow>()`.
class RewardRow : public Component {
public:
  /// Replaces the cells there were.
  void CreateCells(std::span<const QorvReward> rewards);

  void OnCreated() override;
};
