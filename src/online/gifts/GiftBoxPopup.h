#pragma once

#include "online/gifts/QorvGift.h"
#include "ui/popup/PopUpWindowBase.h"

class GiftBoxRowUI;
class RewardManager;

/// The gifts that wait at the back end, to be opened one at a time. A gift is saved before it is announced.
class GiftBoxPopup : public YesNoPopupBase {
public:
  void Setup(const std::vector<QorvGift>& gifts, Handle<RewardManager> rewardManager);
  void OnReceived(const QorvGift& gift, Handle<GiftBoxRowUI> row);

  void OnOkPressed() override {}
  void OnCreated() override;

private:
  Routine<> ReceiveGiftAsync(QorvGift gift, Handle<GiftBoxRowUI> row);
  void SetLeftover(int count);

  Handle<Node> _noGift, _content;
  Handle<RewardManager> _rewardManager;
  /// Those not yet opened.
  std::vector<QorvGift> _gifts;
  int _leftover = 0;
};
