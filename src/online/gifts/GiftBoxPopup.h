#pragma once

#include <functional>

#include "online/gifts/QorvGift.h"
#include "ui/popup/PopUpWindowBase.h"

class RewardManager;

/// The gifts that wait at the back end, to be opened one at a time. A gift is saved before it is announced.
class GiftBoxPopup : public YesNoPopupBase {
public:
  void Setup(const std::vector<QorvGift>& gifts, Handle<RewardManager> rewardManager);
  void OnReceived(const QorvGift& gift);

  void OnOkPressed() override {}
  void OnCreated() override;

private:
  Routine<> ReceiveGiftAsync(QorvGift gift);
  /// Shows the back end's list again, as it opens the copy that expires first and not the row tapped.
  /// Without an answer, `gone` leaves the list.
  Routine<> Refresh(std::function<bool(const QorvGift&)> gone);
  void ShowGifts(std::vector<QorvGift> gifts);

  Handle<Node> _noGift, _content;
  Handle<RewardManager> _rewardManager;
  /// Those not yet opened.
  std::vector<QorvGift> _gifts;
};
