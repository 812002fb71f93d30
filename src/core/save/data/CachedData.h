#pragma once

#include <string>
#include <vector>

#include "core/save/data/MissionData.h"
#include "core/save/data/SavableData.h"
#include "core/types/OrderedSet.h"
#include "core/types/RecentNewsType.h"

class FlagData;

/// What the player has already looked at, so that it loses its "new" badge.
class BadgeData {
public:
  bool viewedLayout = false;
  bool viewedConfig = false;
  VORLAPET_FIELDS(viewedLayout, viewedConfig, _viewedCharaKeys)

  void Init() { *this = {}; }

  void ViewChara(const std::string& key) { _viewedCharaKeys.insert(key); }
  /// Whether this character is found and not yet looked at.
  bool CheckCharaBadge(const std::string& key, const FlagData& flags) const;
  /// Whether any is.
  bool CheckDictionaryBadge(const FlagData& flags) const;

private:
  OrderedSet<std::string> _viewedCharaKeys;
};

/// The player's settings.
struct ConfigData {
  bool muteBgm = false;
  bool muteSE = false;
  bool muteNotification = false;
  bool muteRndVisit = false;  ///< Keeps random visitors out of the room.
  bool autoServicesLogin = true;
  VORLAPET_FIELDS(muteBgm, muteSE, muteNotification, muteRndVisit, autoServicesLogin)

  void Initialize() { *this = {}; }
};

/// "cached.dat": settings, and counts that are reset over time. It never leaves the device.
struct CachedData final : SavableData {
  static constexpr int DailySlotCount = 3;
  static constexpr int NotChosen = -1;

  DailyMissionData dailyMission;
  BadgeData badge;
  ConfigData config;
  OrderedSet<std::string> newsKeys;  ///< News already read.
  std::vector<int> dailyItemIds = std::vector(DailySlotCount, NotChosen);
  std::vector<bool> isDailyItemBought = std::vector(DailySlotCount, false);
  OrderedMap<int, int> numberOfEventItemBought;
  OrderedMap<std::string, int> numberOfSentLikes;  ///< Today, by player id.
  int recentNews = 0;                              ///< See `SetRecentNews`.
  OrderedSet<std::string> visitedUserIds;          ///< Today.
  OrderedMap<int, int> fortuneNoneQorvTimes;
  OrderedMap<int, int> fortuneNoneGuaranteeUltraRareTimes;
  OrderedMap<int, int> numberOfAdsItemBought;  ///< Today, by shop id.
  VORLAPET_FIELDS(dailyMission, badge, config, newsKeys, dailyItemIds, isDailyItemBought,
                  numberOfEventItemBought, numberOfSentLikes, recentNews, visitedUserIds,
                  fortuneNoneQorvTimes, fortuneNoneGuaranteeUltraRareTimes, numberOfAdsItemBought)

  bool isRatingRequestShowed = false;  ///< In this run; not stored.

  void Init() override { *this = {}; }
  void CheckValidation() override;
  /// Forgets today's likes, visits and ad-shop items.
  void ClearDailyData();

  /// Draws today's shop items. The flags decide which profile icons may be among them.
  void SetDailyItem(const FlagData& flags);
  bool IsDailyCharaGiftItemsSet() const;
  bool IsDailyGiftItemBoughtAt(int slot) const;
  /// Whether a slot holds that item.
  bool SetDailyItemBought(int itemId);

  void BuyEventItem(int eventShopId) { ++numberOfEventItemBought[eventShopId]; }
  int GetNumberOfBoughtEventItem(int eventShopId) const { return numberOfEventItemBought.Get(eventShopId); }
  void ClearEventData() { numberOfEventItemBought.clear(); }

  void OnGetAdsItem(int shopId) { ++numberOfAdsItemBought[shopId]; }
  int GetNumberOfBoughtAdsItem(int shopId) const { return numberOfAdsItemBought.Get(shopId); }

  void CacheLike(const std::string& playerId, int amount) { numberOfSentLikes[playerId] += amount; }
  int GetSentLikes(const std::string& playerId) const { return numberOfSentLikes.Get(playerId); }

  /// Packs the room's latest news into one statistic. A body beyond seven digits is logged and clamped.
  void SetRecentNews(RecentNewsType type, int body);
  static RecentNewsType GetRecentNewsHeader(int packed);
  static int GetRecentNewsBody(int packed);

  // The pity counters of each fortune set: draws since its last vorla, and since its last sure ultra-rare.
  void CountDrawTimes(int setId) { ++fortuneNoneQorvTimes[setId]; }
  void OnDrawVorla(int setId) { fortuneNoneQorvTimes[setId] = 0; }
  int GetNotDrawQorvTimes(int setId) const { return fortuneNoneQorvTimes.Get(setId); }
  void CountDrawTimesForUltraRare(int setId) { ++fortuneNoneGuaranteeUltraRareTimes[setId]; }
  void OnDrawGuaranteeUltraRare(int setId) { fortuneNoneGuaranteeUltraRareTimes[setId] = 0; }
  int GetDrawTimesForUltraRare(int setId) const { return fortuneNoneGuaranteeUltraRareTimes.Get(setId); }
};
