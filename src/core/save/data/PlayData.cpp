/*
 * Holds the rules for upgrades, passives and rank, and starts and repairs the whole play record.
 * Shop types and passive ids are turned into fields through two tables of member pointers, so
 * reading and raising a value share one lookup. Root repair fixes the rank itself, then hands over
 * to the passives and missions, and last settles the errand length.
 */
#include "core/save/data/PlayData.h"

#include <algorithm>
#include <array>

#include "core/defines/DefineManager.h"
#include "core/types/ErrandLength.h"
#include "engine/base/Log.h"

namespace {

// Ties a shop type to the level field it raises and to that field's cap; a type without a row is
// treated as no upgrade.
struct Upgrade {
  ShopItemType type;
  int ShopData::* level;
  int cap;
};

constexpr Upgrade Upgrades[] = {
    {ShopItemType::FunRoom, &ShopData::levelOfFunRoom, ShopData::MaxFunRoom},
    {ShopItemType::RichRoom, &ShopData::levelOfRichRoom, ShopData::MaxRichRoom},
    {ShopItemType::NiceRoom, &ShopData::levelOfNiceRoom, ShopData::MaxNiceRoom},
    {ShopItemType::BigRoom, &ShopData::levelOfBigRoom, ShopData::MaxBigRoom},
    {ShopItemType::IncreaseBox, &ShopData::levelOfBox, ShopData::MaxBox},
    {ShopItemType::FingerUp, &ShopData::levelOfFingerUp, ShopData::MaxFingerUp},
    {ShopItemType::FavoriteList, &ShopData::levelOfFavoriteList, ShopData::MaxFavoriteList},
};

// The position is the passive id, so the order must not change: 1 is `coinPercent`, 4 is
// `maxSizeOfBox`. `qorvGuagePerTap` and `maxHeartStamina` have no id and cannot be reached this
// way.
constexpr std::array PassivesById = {
    &PassiveData::guagePercentPerTap, &PassiveData::coinPercent,  &PassiveData::maxSizeOfPlaces,
    &PassiveData::maxSizeOfRoom,      &PassiveData::maxSizeOfBox, &PassiveData::guagePerKTap,
    &PassiveData::maxFavoriteList,
};

const Upgrade* FindUpgrade(ShopItemType type) {
  const auto* upgrade = std::ranges::find(Upgrades, type, &Upgrade::type);
  return upgrade != std::end(Upgrades) ? upgrade : nullptr;
}

bool IsPassiveId(int id) {
  return id >= 0 && id < std::ssize(PassivesById);
}

}  // namespace

bool ShopData::IncreaseLevel(ShopItemType type) {
  const Upgrade* upgrade = FindUpgrade(type);
  if (!upgrade) return false;
  int& level = this->*upgrade->level;
  // At the cap the level stays put and the result is still true: a fun room at 20 remains at 20.
  // Callers that must know beforehand can ask `IsAtCap`.
  level = std::min(level + 1, upgrade->cap);
  return true;
}

int ShopData::LevelOf(ShopItemType type) const {
  const Upgrade* upgrade = FindUpgrade(type);
  // A negative stored level reads as 0, but the field itself is not changed.
  return upgrade ? std::max(this->*upgrade->level, 0) : 0;
}

int ShopData::CapOf(ShopItemType type) {
  const Upgrade* upgrade = FindUpgrade(type);
  return upgrade ? upgrade->cap : 0;
}

void PassiveData::CheckValidation() {
  constexpr int LeastGuagePerStroke = 10;
  constexpr PassiveData Fresh;
  qorvGuagePerTap = std::max(qorvGuagePerTap, Fresh.qorvGuagePerTap);
  // This floor lies below the starting value of 20: a stored 15 is kept, while 0 becomes 10.
  guagePerKTap = std::max(guagePerKTap, LeastGuagePerStroke);
  maxHeartStamina = std::max(maxHeartStamina, Fresh.maxHeartStamina);
  // Only zero or less is replaced, so a small positive limit such as 5 survives.
  if (maxFavoriteList <= 0) maxFavoriteList = Fresh.maxFavoriteList;
  if (maxSizeOfPlaces <= 0) {
    Log::Error("maxSizeOfPlaces is inValidValue: {}", maxSizeOfPlaces);
    maxSizeOfPlaces = Fresh.maxSizeOfPlaces;
  }
}

void PassiveData::Add(int passiveId, int amount) {
  if (IsPassiveId(passiveId)) this->*PassivesById[passiveId] += amount;
}

int PassiveData::Get(int passiveId) const {
  if (IsPassiveId(passiveId)) return this->*PassivesById[passiveId];
  Log::Error("未知の PassiveId です: {}", passiveId);
  return -1;
}

int PassiveData::qorvGuagePerTapWithCap() const {
  // The cap applies on reading; the stored value may lie above it.
  return std::min(qorvGuagePerTap, DefineManager::MaxTapHeartUp);
}

void RankData::SetCondition(const RankCond& condition) {
  _left = condition.totalChara;
}

std::string RankData::ToString() const {
  return fmt::format("rank: {}, leftOver: {}", qorvRank, _left);
}

void PlayData::Init() {
  *this = {};
  // These run after the plain reset because they may set more than defaults; the errand, for one,
  // takes its dates from the server clock.
  mission.Initialize();
  dailyBonus.Initialize();
  shopping.Initialize();
  sugoroku.Initialize();
}

void PlayData::CheckValidation() {
  // A rank that the rank table lacks would stop the game at every start.
  rankData.qorvRank = std::clamp(rankData.qorvRank, 1, DefineManager::MaxQorvRank);
  passive.CheckValidation();
  mission.CheckValidation();
  if (const ShoppingTimeType known = NearestErrandLength(shopping.timeType); known != shopping.timeType) {
    // Logged before the write, so the message still shows the stored length.
    Log::Error("An errand of unknown length {} is taken as {} hours", ToInt(shopping.timeType),
               ToHour(known));
    shopping.timeType = known;
  }
}
