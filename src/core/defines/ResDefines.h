#pragma once

#include "core/types/AccessoryType.h"
#include "core/types/PriceType.h"
#include "engine/base/Math.h"
#include "engine/draw/Sprite.h"

/// The small pictures that stand for a currency, a kind of reward or a place to wear things.
struct ResDefines {
  Sprite heartSprite = "icon/heart";

  /// Candies and tickets look like those of the event that is on. No picture for a free price.
  Sprite GetCurrencyIcon(PriceType type) const;
  /// No picture where the reward's own icon says it all.
  Sprite GetRewardTypeIcon(RewardType type, int rewardId) const;
  /// How large to show a reward's picture.
  float GetRewardTypeScale(RewardType type) const;
  Sprite GetAccessoryIcon(AccessoryType type) const;
};

/// Colours that code sets on texts and icons.
struct ColorDefines {
  Color blackText = Color::Hex(0x4A3047);
  Color redText = Color::Hex(0xE0405F);
  Color locked{0.2f, 0.2f, 0.2f, 1};
  Color lockedProfileIcon = Color::Hex(0x4A3047, 0.55f);
};
