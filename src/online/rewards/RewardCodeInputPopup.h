#pragma once

#include "core/tables/Reward.h"
#include "ui/popup/PopUpWindowBase.h"

class InputField;
class RewardManager;

/// Takes a promotion code and grants its rewards, once for each kind of code.
class RewardCodeInputPopup : public YesNoPopupBase {
public:
  Handle<InputField> inputField;

  void Setup(Handle<RewardManager> rewardManager);
  void OnOkPressed() override;
  static bool ExistsCode(std::string_view code);
  /// The rows of that code, in table order.
  static std::vector<const RewardCode*> RowsOf(std::string_view code);
  /// Runs on the game-wide object, as the popup closes at its start.
  static Routine<> StartRewardProcessAsync(std::string code, Handle<RewardManager> rewardManager,
                                           Handle<PopupManager> queue);

  void OnCreated() override;

private:
  Handle<RewardManager> _rewardManager;
};
