/*
 * Derives the name to show and the friendship level from the stored profile.
 */
#include "core/save/data/UserData.h"

#include "core/text/Localize.h"

namespace {
constexpr int AcquaintancePoints = 10;
constexpr int FriendPoints = 100;
}  // namespace

std::string UserData::LocalizedUserName() const {
  return userName == DefaultUserName ? Localize("friend_noname") : userName;
}

FriendShipType UserData::GetFriendShipType(const std::string& playerId) const {
  const int points = friendshipValue.Get(playerId);
  // The higher limit is tested first: 9 points is a stranger, 10 and 99 an acquaintance, 100 a
  // friend.
  if (points >= FriendPoints) return FriendShipType::Friend;
  return points >= AcquaintancePoints ? FriendShipType::Acquaintance : FriendShipType::Stranger;
}
