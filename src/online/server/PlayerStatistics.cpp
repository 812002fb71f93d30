/*
 * Turns the save data into the numbers uploaded as the public profile, and packs the last login
 * into one of them. The constructor takes a snapshot; `GetValue` and the update lists then go
 * through the `Uploaded` table, which ties an uploaded name to its field. A new field needs a row
 * there before these methods can see it.
 */
#include "online/server/PlayerStatistics.h"

#include "core/save/SaveManager.h"
#include "engine/base/Log.h"

namespace {

constexpr std::pair<const char*, int PlayerStatistics::*> Uploaded[] = {
    {PlayerStatistics::QorvRank, &PlayerStatistics::qorvRank},
    {PlayerStatistics::NumberOfAdPressed, &PlayerStatistics::numberOfAdPressed},
    {PlayerStatistics::NumberOfQorvEat, &PlayerStatistics::numberOfQorvEat},
    {PlayerStatistics::TotalCharacter, &PlayerStatistics::totalCharacter},
    {PlayerStatistics::LastLogin, &PlayerStatistics::lastlogin},
    {PlayerStatistics::Follower, &PlayerStatistics::follower},
    {PlayerStatistics::RecentNews, &PlayerStatistics::recentNews},
    {PlayerStatistics::NumberOfFoundChara, &PlayerStatistics::numberOfFoundChara},
    {PlayerStatistics::RecentQorvParam, &PlayerStatistics::recentQorvParam},
    {PlayerStatistics::ProfileIconId, &PlayerStatistics::profileIconId},
};

constexpr int FirstYear = 2000;

}  // namespace

// `lastlogin` is computed from `qorvRank`, which works because that member is declared, and so
// initialised, first.
PlayerStatistics::PlayerStatistics(SaveManager& save, DateTime lastLoginUtc, int follower)
    : qorvRank(save.play().rankData.qorvRank),
      numberOfAdPressed(save.analytics().numberOfAdPressed),
      numberOfQorvEat(save.chara().totalOfQorv()),
      totalCharacter(save.chara().totalMadeCharacterSize()),
      lastlogin(LastLoginFor(qorvRank, !save.cached().config.muteRndVisit, lastLoginUtc)),
      follower(follower),
      recentNews(save.cached().recentNews),
      numberOfFoundChara(static_cast<int>(save.flag().unlockedCharaSet().size())),
      recentQorvParam(save.chara().GetRecentQorvParamScore()),
      profileIconId(save.user().iconId) {}

int PlayerStatistics::GetValue(std::string_view name) const {
  for (const auto& [uploadedName, field] : Uploaded) {
    if (name == uploadedName) return this->*field;
  }
  Log::Error("Unknown name of Player Statistics: {}", name);
  return -1;
}

// The names already in the list choose which values are filled in.
void PlayerStatistics::SetStatisticUpdate(std::vector<platform::Statistic>& updates) const {
  for (auto& update : updates) update.value = GetValue(update.name);
}

std::vector<platform::Statistic> PlayerStatistics::CreateInitialStatisticUpdate() {
  std::vector<platform::Statistic> updates;
  for (const auto& [name, field] : Uploaded) updates.push_back({name, PlayerStatistics().*field});
  return updates;
}

// Minutes take bits 0 to 5, hours 6 to 11, days 12 to 17, months 18 to 21 and the years since 2000
// the rest: 2024-05-17 13:45 gives 102044525. `FromLastLogin` must keep the same layout.
int PlayerStatistics::CreateLastLoginValue(DateTime time) {
  return time.minute() | time.hour() << 6 | time.day() << 12 | time.month() << 18 |
         (time.year() - FirstYear) << 22;
}

// Expects a packed time: `Private` has all its bits set and would come out as month 15, day 63.
DateTime PlayerStatistics::FromLastLogin(int packed) {
  return {FirstYear + (packed >> 22 & 255), packed >> 18 & 15, packed >> 12 & 63, packed >> 6 & 63,
          packed & 63};
}

// At rank 3 the result is -1 even for a player who wants visitors.
int PlayerStatistics::LastLoginFor(int rank, bool wantsVisitors, DateTime utc) {
  return rank >= MinPublicRank && wantsVisitors ? CreateLastLoginValue(utc) : Private;
}
