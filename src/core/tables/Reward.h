#pragma once

#include <string>

#include "core/tables/Table.h"
#include "core/text/Localize.h"
#include "core/types/ItemType.h"
#include "core/types/ModeType.h"
#include "core/types/RewardCodeType.h"
#include "core/types/RewardType.h"

class DefineManager;

/// How a kind of reward is shown. Id -1 stands for the whole type.
struct RewardInfo {
  RewardType rewardType{};
  int rewardId = -1;
  std::string nameKey{};
  Sprite iconSprite{};
  std::string unitTextKey{};
  /// Goes before the amount, such as a multiplication sign.
  std::string opText{};
  bool hasValue = false;
  /// Restoring a purchase does not grant it again.
  bool isComsumable = false;
  std::string rewardTextKey{};
  VORLAPET_FIELDS(rewardType, rewardId, nameKey, iconSprite, unitTextKey, opText, hasValue, isComsumable,
                  rewardTextKey)

  std::string unitText() const { return LocalizeOr(unitTextKey); }
  std::string rewardText() const { return LocalizeOr(rewardTextKey); }
};

struct RewardTable : Table<RewardInfo> {
  const RewardInfo* Find(RewardType type, int id) const;
  /// The exact row, or else the first of the type.
  const RewardInfo* FindAny(RewardType type, int id) const;
  std::vector<const RewardInfo*> FindByRewardType(RewardType type) const {
    return WhereEqual(&RewardInfo::rewardType, type);
  }
};

/// Something that the player receives: a kind, an id within it and an amount.
class QorvReward {
public:
  QorvReward() = default;
  QorvReward(const RewardInfo& row, int amount);
  /// For a type that needs no id.
  QorvReward(RewardType type, int amount);
  /// Id -1 on an event's candy, ticket, dice card or gift means that of the event held now.
  QorvReward(RewardType type, int id, int amount);

  RewardType rewardType() const { return _type; }
  std::string rewardName() const;
  Sprite iconSprite() const;
  /// False when it names something that this version of the game lacks.
  bool IsValid(const DefineManager& defines) const;

  /// Null when the reward table has no row of this type.
  const RewardInfo* info = nullptr;
  int rewardId = -1;
  int value = 0;

private:
  RewardType _type = RewardType::None;
};

/// The three columns with which a row grants something.
struct RewardColumns {
  RewardType rewardType{};
  int rewardId = 0;
  int value = 0;

  QorvReward ToReward() const { return {rewardType, rewardId, value}; }
};

/// One reward of a promotion code; a code may have several rows.
struct RewardCode : RewardColumns {
  /// In upper case.
  std::string code{};
  RewardCodeType type{};
  std::string contentKey{};
  VORLAPET_FIELDS(code, type, contentKey, rewardType, rewardId, value)
};

using RewardCodeTable = Table<RewardCode>;

/// How a consumable item is shown.
struct Item {
  ItemType itemType{};
  Sprite iconSprite{};
  std::string nameKey{}, unitTextKey{};
  VORLAPET_FIELDS(itemType, iconSprite, nameKey, unitTextKey)

  std::string nameText() const { return LocalizeOr(nameKey, "no name"); }
  int index() const { return ToInt(itemType); }
};

/// How a timed boost is shown.
struct BufMode {
  ModeType modeType{};
  Sprite iconSprite{};
  std::string contentKey{}, nameKey{};
  VORLAPET_FIELDS(modeType, iconSprite, contentKey, nameKey)

  int index() const { return ToIndex(modeType); }
};

/// The picture of a reward from this amount up.
struct GradedSprite : RewardColumns {
  Sprite sprite{};
  VORLAPET_FIELDS(rewardType, rewardId, value, sprite)
};

/// Pictures that grow with the amount; each reward's rows rise.
struct ItemGradedSpritesTable : Table<GradedSprite> {
  /// The id counts for items only. No picture for an amount below every threshold.
  Sprite FindSprite(RewardType type, int id, int amount) const;
};
