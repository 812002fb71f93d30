#include "FriendGoals.h"

#include "Autoplay.h"
#include "Script.h"
#include "Stage.h"
#include "core/save/SaveManager.h"
#include "flow/Mgr.h"

namespace FriendGoals {
namespace {

constexpr int FriendRank = 4, NewsRank = 3;

void UntilState(Player& player, const std::string& name) {
  player.Until([&]() -> std::string { return StateName() == name ? "" : "the state is " + StateName(); });
}

void ToRoomAt(Player& player, int rank) {
  if (StateName() == "Friend") {
    player.Click("visitHome");
    UntilState(player, "Main");
  }
  Autoplay(player).ToRank(rank);
  Autoplay(player).ToRoom();
}

/// From the visit's first notice on, to a like and the way home.
void LikeAndGoHome(Player& player, bool follows) {
  UntilState(player, "Friend");
  player.Until([]() -> std::string { return Stage::Locate("visitNext") ? "" : "the visit has not begun"; });
  player.Wait(4);
  if (Stage::Locate("ok")) player.Click("ok");
  player.Click("likeButton");
  if (follows && Stage::Locate("visitFollow")) {
    player.Click("visitFollow");
    player.Until(
        []() -> std::string { return Stage::Locate("visitUnfollow") ? "" : "the follow has not come back"; });
  }
  player.Click("visitHome");
  UntilState(player, "Main");
  Autoplay(player).ToRoom();
}

}  // namespace

void ToVisit(Player& player) {
  ToRoomAt(player, FriendRank);
  player.Click("menuFriends");
  player.Click("randomVisit");
  LikeAndGoHome(player, /*follows=*/false);
}

void ToVisit(Player& player, const std::string& playerId) {
  ToRoomAt(player, FriendRank);
  player.Click("menuFriends");
  player.Click("friendSearch");
  player.Type(playerId);
  // The first tap may only end the typing.
  for (int tap = 0; tap < 2 && !Stage::Locate("yes"); ++tap) {
    player.Click("friendSearchButton");
    player.Wait(1);
  }
  player.Click("yes");
  LikeAndGoHome(player, /*follows=*/true);
}

void ToNews(Player& player) {
  ToRoomAt(player, NewsRank);
  player.Click("newsButton");
  player.Click("newsItem0");
  player.Until([]() -> std::string { return Stage::Locate("newsPopup") ? "" : "the news has not opened"; });
  if (Stage::Locate("newsReceive")) player.Click("newsReceive");
  Autoplay(player).ToRoom();
}

void ToCode(Player& player, const std::string& code) {
  ToRoomAt(player, 1);
  player.Click("config");
  player.Click("rewardCode");
  player.Click("rewardCodeField");
  player.Type(code);
  player.Click("rewardCodeEntry/yes");
  Autoplay(player).ToRoom();
}

}  // namespace FriendGoals
