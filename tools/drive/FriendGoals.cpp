#include "FriendGoals.h"

#include "Autoplay.h"
#include "Script.h"
#include "Stage.h"
#include "core/save/SaveManager.h"
#include "flow/Mgr.h"

namespace FriendGoals {
namespace {

constexpr int FriendRank = 4, NewsRank = 3;

/// As the script's `click`: waits until the target can be touched, then taps it.
void Click(Player& player, const std::string& target) {
  player.Until([&]() -> std::string {
    Stage::Reveal(target);
    const std::optional<Stage::Spot> spot = Stage::Locate(target);
    return !spot ? target + " is not there" : spot->obstacle;
  });
  player.Tap(player.Aim(target));
}

void UntilState(Player& player, const std::string& name) {
  player.Until([&]() -> std::string { return StateName() == name ? "" : "the state is " + StateName(); });
}

void ToRoomAt(Player& player, int rank) {
  if (StateName() == "Friend") {
    Click(player, "visitHome");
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
  if (Stage::Locate("ok")) Click(player, "ok");
  Click(player, "likeButton");
  if (follows && Stage::Locate("visitFollow")) {
    Click(player, "visitFollow");
    player.Until(
        []() -> std::string { return Stage::Locate("visitUnfollow") ? "" : "the follow has not come back"; });
  }
  Click(player, "visitHome");
  UntilState(player, "Main");
  Autoplay(player).ToRoom();
}

}  // namespace

void ToVisit(Player& player) {
  ToRoomAt(player, FriendRank);
  Click(player, "menuFriends");
  Click(player, "randomVisit");
  LikeAndGoHome(player, /*follows=*/false);
}

void ToVisit(Player& player, const std::string& playerId) {
  ToRoomAt(player, FriendRank);
  Click(player, "menuFriends");
  Click(player, "friendSearch");
  player.Type(playerId);
  // The first tap may only end the typing.
  for (int tap = 0; tap < 2 && !Stage::Locate("yes"); ++tap) {
    Click(player, "friendSearchButton");
    player.Wait(1);
  }
  Click(player, "yes");
  LikeAndGoHome(player, /*follows=*/true);
}

void ToNews(Player& player) {
  ToRoomAt(player, NewsRank);
  Click(player, "newsButton");
  Click(player, "newsItem0");
  player.Until([]() -> std::string { return Stage::Locate("newsPopup") ? "" : "the news has not opened"; });
  if (Stage::Locate("newsReceive")) Click(player, "newsReceive");
  Autoplay(player).ToRoom();
}

void ToCode(Player& player, const std::string& code) {
  ToRoomAt(player, 1);
  Click(player, "config");
  Click(player, "rewardCode");
  Click(player, "rewardCodeField");
  player.Type(code);
  Click(player, "rewardCodeEntry/yes");
  Autoplay(player).ToRoom();
}

}  // namespace FriendGoals
