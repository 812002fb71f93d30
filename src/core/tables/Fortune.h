#pragma once

#include <string>
#include <vector>

#include "core/tables/Reward.h"
#include "core/types/PriceType.h"
#include "core/types/Rarity.h"

VORLAPET_ENUM(FortuneType, Normal, Event);

/// A pool of prizes to draw from.
struct FortuneInfo {
  /// The extra prize of a seven-draw, the set whose first draw is free, and the one that an ad can pay for.
  static constexpr int BonusSetId = -1, StandardSetId = 0, HodgepodgeSetId = 23;

  int fortuneSetId = 0;
  int priority = 0;
  FortuneType fortuneType{};
  /// One for each rarity.
  std::vector<float> weights{};
  PriceType priceType{};
  int price = 0;
  Sprite banner{}, footerRibbon{};
  std::string titleSpriteKey{};
  int eventId = -1;
  bool isPermanent = false;
  std::string startDateStr{}, endDateStr{};
  bool isNew = false;
  /// Draws until an ultra-rare is certain; -1 for never.
  int guaranteedTimes = -1;
  Sprite eventIconSprite{};
  VORLAPET_FIELDS(fortuneSetId, priority, fortuneType, weights, priceType, price, banner, footerRibbon,
                  titleSpriteKey, eventId, isPermanent, startDateStr, endDateStr, isNew, guaranteedTimes,
                  eventIconSprite)

  std::string nameKey() const { return fmt::format("fortune_name_{}", fortuneSetId); }
  std::string annotationKey() const { return fmt::format("fortune_annotation_{}", fortuneSetId); }
};

/// A prize of a set.
struct FortuneContent : RewardColumns {
  int fortuneSetId = 0;
  int index = 0;
  Rarity rarityType{};
  VORLAPET_FIELDS(fortuneSetId, index, rarityType, rewardType, rewardId, value)
};

/// The words on a fortune slip of that rarity.
struct FortuneRarityInfo {
  int id = 0;
  Rarity rarity{};
  VORLAPET_FIELDS(id, rarity)

  std::string nameKey() const { return fmt::format("fortune_rarity_{}", id); }
  std::string commentKey() const { return fmt::format("fortune_comment_{}", id); }
};

using FortuneTable = KeyedTable<FortuneInfo, &FortuneInfo::fortuneSetId>;
using FortuneRarityTable = KeyedTable<FortuneRarityInfo, &FortuneRarityInfo::id>;

struct FortuneContentTable : Table<FortuneContent> {
  const FortuneContent* Find(int fortuneSetId, int index) const {
    return FindIf([&](const Row& row) { return row.fortuneSetId == fortuneSetId && row.index == index; });
  }
};
