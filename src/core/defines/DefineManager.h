#pragma once

#include <string_view>
#include <vector>

#include "core/defines/ActivityDefines.h"
#include "core/defines/ConfigDefines.h"
#include "core/defines/FurnitureDefines.h"
#include "core/defines/GiftDefines.h"
#include "core/defines/LocalizationDefines.h"
#include "core/defines/QorvCacheManager.h"
#include "core/defines/ResDefines.h"
#include "core/tables/Affection.h"
#include "core/tables/CharaTemplate.h"
#include "core/tables/DailyBonus.h"
#include "core/tables/Mission.h"
#include "core/tables/ProfileIconInfo.h"
#include "core/tables/Progress.h"
#include "core/tables/QorvEventInfo.h"
#include "core/tables/Reward.h"
#include "core/tables/Schedule.h"
#include "core/tables/ShopLineup.h"
#include "core/tables/Speech.h"
#include "core/tables/TrainingInfo.h"
#include "core/tables/Vorla.h"
#include "core/types/Newest.h"
#include "engine/scene/Layer.h"

/// The game's fixed numbers and every table. Nothing here changes after loading, but for the schedules.
/// A test makes one of its own, fills the rows it needs and calls `Setup`.
class DefineManager : public Newest<DefineManager> {
public:
  /// The most that one heart can add to the gauge.
  static constexpr int MaxTapHeartUp = 10000;
  static constexpr int MinutesOfSkillReuse = 60;
  static constexpr int MaxIdOfItem = 99;
  /// The number of boosts.
  static constexpr int LengthOfBuf = 4;
  static constexpr int MaxQorvRank = 130;
  static constexpr int GemValueInsteadOfAds = 50;
  /// What one gem is worth.
  static constexpr float CoinValueRatio = 200, CandyValueRatio = 5;
  static constexpr int MaxLoveLevel = 15;
  /// What one time save cuts from an errand, and the wait before the next.
  static constexpr TimeSpan ShoppingTimeSaveHour{2 * TimeSpan::TicksPerHour};
  static constexpr TimeSpan ShoppingTimeSaveCoolTime{15 * TimeSpan::TicksPerMinute};
  /// Pads a name that is too short for the back end, so no name may contain it.
  static constexpr std::string_view spChara = "]";
  static constexpr int MAX_PHASE = 4;

  static constexpr Layer HeartLayer = Layer::Heart, UILayer = Layer::UI,
                         IgnoreRaycastLayer = Layer::IgnoreRaycast;
  static constexpr LayerMask HeartLayerMask = Layer::Heart, characterLayerMask = Layer::Character,
                             WorldObjectLayerMask = Layer::WorldObject;
  static constexpr SortingLayer SortingLayer_UI = SortingLayer::UI,
                                SortingLayer_Object = SortingLayer::Object;

  /// The newest registry. When there is none, loads the game's content; throws ContentError if it is broken.
  static DefineManager& Instance();

  /// Links the rows that refer to each other. Loading has done it already; again does no harm.
  void Setup();

  const BufMode* FindBufMode(ModeType mode) const { return bufModes.Find(mode); }
  const Item* FindItem(ItemType item) const { return items.Find(item); }
  const Vorla* FindVorla(int vorlaId) const { return vorlaTable.Find(vorlaId); }
  const QorvReaction* FindReaction(int vorlaId, ParamType petType) const {
    return reactionTable.FindFor(vorlaId, petType);
  }
  /// The vorlas that can be offered in that phase.
  std::vector<const Vorla*> GetVorlaListAt(Phase phase) const;
  /// The five tables of spoken lines, in the order in which they are searched.
  std::array<const SerifTable*, 5> serifTables() const;

  /// A reward's picture; none for an unknown one.
  Sprite GetSprite(RewardType type, int rewardId) const;
  /// The same, but a heap for a large amount.
  Sprite GetGradedSprite(RewardType type, int rewardId, int amount) const;
  /// The portrait that a character frame shows.
  Sprite GetFramePortrait(int furnitureId) const;

  // The pet
  CharaTable charaTable;
  VorlaTable vorlaTable;
  QorvReactionTable reactionTable;
  GraduateQorvWordTable gradQorvTable;
  PersonalDaignosisTable pdTable;
  LoveMilestoneTable loveMilestoneTable;
  AffectionRewardTable affectionRewardTable;
  AffectionCharaRewardTable affectionCharaRewardTable;
  AccDefines acc;
  CharaGiftDefines charaGift{acc.infoTable};

  // Speech
  SerifTable giftSerifTable, affectionSerifTable, loginSerifTable, otherPlayerSerifTable, changeAccSerifTable;
  NarrationTable narrationTable;
  NicknameTable nicknameTable;
  NGwordTable ngWordTable;
  LastCharaNewsTable lastcharaNewsTable;
  TipsTable tipsTable;

  // Progress and rewards
  RankCondTable rankCondTable;
  MenuUnlockTable unlockTable;
  RewardTable rewardTable;
  RewardCodeTable rewardCodeTable;
  ItemGradedSpritesTable gradedSpritesTable;
  KeyedTable<BufMode, &BufMode::modeType> bufModes;
  KeyedTable<Item, &Item::itemType> items;
  ProfileIconTable profileIconTable;
  FurnitureDefines furniture;

  // The shop
  ShopItemTable shopItemTable;
  IAPShopItemTable iapShopItemTable;
  PackContentTable packContentTable;
  DailyShopItemLineupTable dailyShopItemLineupTable;
  EventShopItemLineupTable eventShopLineupTable;

  // Stamp cards
  DailyBonusRankTable dailyBonusRankTable, iapGemBonusRankTable;
  SummerBonusRankTable summerBonusRankTable;
  TwoTDaysBonusRankTable twoTDaysBonusRankTable;
  DailyBonusRewardTable dailyBonusRewardTable, iapGemBonusRewardTable, summerBonusRewardTable,
      twoTDaysBonusRewardTable;
  DailyBonusInfoTable dailyBonusInfoTable;
  DailyBonusRewardInfoTable dailyBonusRewardInfoTable;

  // Activities
  QorvEventTable eventTable;
  MissionTable dailyMissionTable;
  NormalMissionTable normalMissionTable;
  EventMissionTable eventMissionTable;
  OtherEventMissionTable otherEventMissionTable;
  TrainingInfoTable trainingTable;
  ShoppingDefines shopping;
  FortuneDefines fortune;
  SugorokuDefine sugoroku;

  // Schedules, which the server's title data replaces at every boot
  ShopHoldInfoTable shopHoldInfoTable;
  DailyBonusHoldInfoTable dailyBonusHoldInfoTable;

  ResDefines res;
  ColorDefines color;
  ConfigDefines config;
  LocalizationDefines localization;
  QorvCacheManager cache;
};

inline DefineManager& Defines() {
  return DefineManager::Instance();
}
