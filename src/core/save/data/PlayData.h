#pragma once

#include <string>

#include "core/save/data/DailyBonusData.h"
#include "core/save/data/MissionData.h"
#include "core/save/data/SavableData.h"
#include "core/save/data/ShoppingData.h"
#include "core/save/data/SugorokuData.h"
#include "core/types/ShopItemType.h"

struct RankCond;

/// How many of each room upgrade the player has bought.
struct ShopData {
  static constexpr int MaxFunRoom = 20;
  static constexpr int MaxRichRoom = 10;
  static constexpr int MaxNiceRoom = 8;
  static constexpr int MaxBigRoom = 10;
  static constexpr int MaxBox = 50;
  static constexpr int MaxFingerUp = 10;
  static constexpr int MaxFavoriteList = 20;

  int levelOfFunRoom = 0;
  int levelOfRichRoom = 0;
  int levelOfNiceRoom = 0;
  int levelOfBigRoom = 0;
  int levelOfBox = 0;
  int levelOfFingerUp = 0;
  int levelOfFavoriteList = 0;
  VORLAPET_FIELDS(levelOfFunRoom, levelOfRichRoom, levelOfNiceRoom, levelOfBigRoom, levelOfBox,
                  levelOfFingerUp, levelOfFavoriteList)

  /// Raises an upgrade by one level, up to its cap. False for a type that is no upgrade.
  bool IncreaseLevel(ShopItemType type);
  /// Both are 0 for a type that is no upgrade.
  int LevelOf(ShopItemType type) const;
  static int CapOf(ShopItemType type);
  bool IsAtCap(ShopItemType type) const { return LevelOf(type) >= CapOf(type); }
};

/// The lasting bonuses and capacities.
struct PassiveData {
  int qorvGuagePerTap = 100;   ///< Feeding gauge gained for a heart.
  int guagePerKTap = 20;       ///< Feeding gauge gained for a stroke.
  int guagePercentPerTap = 0;  ///< Added to a heart's value.
  int coinPercent = 0;
  int maxSizeOfPlaces = 10;  ///< Furniture pieces in the room.
  int maxSizeOfRoom = 10;    ///< Characters in the room.
  int maxSizeOfBox = 10;     ///< Characters in the box.
  int maxHeartStamina = 40;
  int maxFavoriteList = 50;  ///< Players that may be followed.
  VORLAPET_FIELDS(qorvGuagePerTap, guagePerKTap, guagePercentPerTap, coinPercent, maxSizeOfPlaces,
                  maxSizeOfRoom, maxSizeOfBox, maxHeartStamina, maxFavoriteList)

  void CheckValidation();

  /// Rewards name a passive by id. `Add` ignores an unknown id; `Get` logs it and gives -1.
  void Add(int passiveId, int amount);
  int Get(int passiveId) const;

  void AddQorvGuagePerTap(int amount) { qorvGuagePerTap += amount; }
  int qorvGuagePerTapWithCap() const;
};

/// The player's rank, and how many graduations the next one is away.
class RankData {
public:
  int qorvRank = 1;
  VORLAPET_FIELDS(qorvRank, _left)

  int leftover() const { return _left; }
  int nextRank() const { return qorvRank + 1; }
  void SetCondition(const RankCond& condition);
  void OnCharacterGrad() { --_left; }
  std::string ToString() const;

private:
  int _left = 1;
};

/// "play.dat": the player's long-term progress.
struct PlayData final : SavableData {
  ShopData shop;
  PassiveData passive;
  RankData rankData;
  MissionData mission;
  DailyBonusData dailyBonus;
  ShoppingData shopping;
  SugorokuData sugoroku;
  VORLAPET_FIELDS(shop, passive, rankData, mission, dailyBonus, shopping, sugoroku)

  void Init() override;
  void CheckValidation() override;
};
