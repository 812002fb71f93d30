/*
 * Turns a player's record from the service into a profile, and scores how well that player suits
 * another rank. Construction cleans the name and spreads the named statistics over the fields. The
 * static scoring functions return a number with chance in it, which their one-argument namesakes
 * store in priority for the lists to sort by.
 */
#include "online/friends/QorvUserInfo.h"

#include "core/defines/DefineManager.h"
#include "core/text/Localize.h"
#include "engine/base/Random.h"
#include "online/server/PlayerStatistics.h"

namespace {

// Pairs a statistic's name with the field it fills. A new plain number needs a field and a line
// here; names not found in the table are ignored.
constexpr std::pair<std::string_view, int QorvUserInfo::*> StatisticFields[] = {
    {PlayerStatistics::QorvRank, &QorvUserInfo::rank},
    {PlayerStatistics::ProfileIconId, &QorvUserInfo::profileIconId},
    {PlayerStatistics::Likes, &QorvUserInfo::likes},
    {PlayerStatistics::Follower, &QorvUserInfo::follower},
    {PlayerStatistics::RecentNews, &QorvUserInfo::recentNews},
    {PlayerStatistics::TotalCharacter, &QorvUserInfo::totalCharacter},
    {PlayerStatistics::NumberOfQorvEat, &QorvUserInfo::numberOfQorvEat},
    {PlayerStatistics::NumberOfFoundChara, &QorvUserInfo::numberOfFoundChara},
    {PlayerStatistics::RecentQorvParam, &QorvUserInfo::recentQorvParam},
};

/// Short names are uploaded with a filler, which nobody should see.
void RemoveFiller(std::string& name) {
  const std::string_view filler = DefineManager::spChara;
  // The search goes on from the same place, because the erase has moved the rest of the name
  // there.
  for (size_t at = name.find(filler); at != name.npos; at = name.find(filler, at))
    name.erase(at, filler.size());
}

/// In floats throughout: the other rank is whatever that player uploaded.
float MatchPoint(int myRank, int youRank, float bestLead) {
  // Converted before subtracting, since the difference of two extreme ints could overflow.
  const float lead = static_cast<float>(youRank) - static_cast<float>(myRank);
  // The score peaks at bestLead: below it each rank of lead adds 1.3, above it each takes away
  // 0.7. For ranks 10 and 20 the plain score is 3 - 10 = -7 and the one with bestLead 16 is 3 - 6
  // = -3, both before the random 0 to 16.
  return 0.3f * lead - std::abs(bestLead - lead) + Random::Range(0.0f, 16.0f);
}

}  // namespace

QorvUserInfo::QorvUserInfo(std::string playerId, std::optional<std::string> name, DateTime lastLogin,
                           DateTime createdDate, const std::vector<platform::Statistic>& statistics,
                           std::vector<std::string> tags)
    : backendId(std::move(playerId)),
      userName(std::move(name)),
      lastLogin(lastLogin),
      createdDate(createdDate),
      friendTags(std::move(tags)) {
  if (userName) RemoveFiller(*userName);
  SetStatisticValues(statistics);
}

void QorvUserInfo::SetStatisticValues(const std::vector<platform::Statistic>& statistics) {
  for (const auto& statistic : statistics) {
    // The login statistic doubles as the privacy mark, by one special value. Without that
    // statistic noSocial keeps its former value.
    if (statistic.name == PlayerStatistics::LastLogin)
      noSocial = statistic.value == PlayerStatistics::Private;
    for (const auto& [name, field] : StatisticFields) {
      if (statistic.name == name) this->*field = statistic.value;
    }
  }
  // A negative count from the service is shown as none.
  follower = std::max(follower, 0);
}

std::string QorvUserInfo::UserName() const {
  return userName ? *userName : Localize("friend_noname");
}

bool QorvUserInfo::HasTag(std::string_view tag) const {
  return std::ranges::find(friendTags, tag) != friendTags.end();
}

int QorvUserInfo::CompareTo(const QorvUserInfo& other) const {
  // Priorities 5 and 3 give -1, which puts the 5 first.
  if (priority == other.priority) return 0;
  return priority < other.priority ? 1 : -1;
}

float QorvUserInfo::CalculateMatchPoint(int myRank, int youRank) {
  return MatchPoint(myRank, youRank, 0);
}

float QorvUserInfo::CalculateMatchPoint_Best(int myRank, int youRank) {
  return MatchPoint(myRank, youRank, 16);
}

float QorvUserInfo::CalculateMatchPoint_Higher(int /*myRank*/, int youRank) {
  // My own rank plays no part. Rank 70 scores 0 to 10, and rank 30 scores -40 to -30.
  return Random::Range(0.0f, 10.0f) + static_cast<float>(youRank) - 70;
}
