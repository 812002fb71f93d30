#pragma once

#include "core/tables/Reward.h"
#include "pet/reward/popups/PrizePopup.h"

/// Announces a reward with its picture and its row's text.
class RewardGetPopup : public PrizePopup {
public:
  Handle<UIText> main_text;
  Handle<UIImage> icon_image;

  /// The arguments fill the row's text, in order: `Setup(row, size, newSize)`.
  void Setup(const RewardInfo& row, const auto&... arguments) {
    Show(row.iconSprite, Localize(row.rewardTextKey, arguments...));
  }
  /// With another picture than the row's.
  void Setup(const RewardInfo& row, const std::string& name, const Sprite& icon, int size, int newSize);
  void SetupFor5thDoubleBalloon(const RewardInfo& row, int oldNum, int doubledNum, int totalNum);
  void Show(Sprite icon, std::string_view text);

  void OnCreated() override;
};
