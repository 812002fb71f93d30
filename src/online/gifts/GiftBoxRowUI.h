#pragma once

#include "engine/base/DateTime.h"
#include "engine/kit/Kit.h"

class QorvReward;
class RewardCellUI;

/// One gift in the gift box.
class GiftBoxRowUI : public Component {
public:
  Action onReceived;

  /// The zero date is no deadline.
  void UpdateUI(const QorvReward& reward, std::string_view giftName, DateTime limitDate);
  void OnReceivePressed() const;

  void OnCreated() override;

private:
  Handle<RewardCellUI> _rewardCellUI;
  Handle<UIText> _headerText, _contentText, _limitText;
};
