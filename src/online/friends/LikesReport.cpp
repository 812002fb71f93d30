/*
 * Replaces the last report with a new map of likes, and derives from it the total and one followed
 * sender to name. Senders are looked up in the server's friend list, so nobody is known until that
 * is loaded.
 */
#include "online/friends/LikesReport.h"

#include "flow/Mgr.h"
#include "online/server/ServerManager.h"

void LikesReport::SetReport(LikesMap received) {
  isFetched = true;
  likes = std::move(received);
  // knownUserLikes is not reset with it and counts only while hasKnownUser() is true.
  knownUserInfo = nullptr;
  const UserInfoList& followed = Mgr::Server().friendList.followUsers;
  int64_t total = 0;
  for (const auto& [sender, count] : likes) {
    total += count;
    const auto known = std::ranges::find(followed, sender, &QorvUserInfo::backendId);
    if (known != followed.end()) std::tie(knownUserInfo, knownUserLikes) = std::tie(*known, count);
  }
  // Summed in 64 bits and capped: two senders with 2,000,000,000 each give 2,147,483,647 instead
  // of an overflow.
  totalLikes = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}
