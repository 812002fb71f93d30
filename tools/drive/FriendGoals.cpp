#include "FriendGoals.h"

#include "Autoplay.h"
#include "Script.h"
#include "Stage.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "engine/widgets/InputField.h"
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

/// Empties the field that has the focus, as a player would: letter by letter, from its end.
void ClearField(Player& player, const std::string& target) {
  const Handle<InputField> field = Stage::Locate(target)->node->GetInChildren<InputField>();
  Input::PressKey(Key::End);
  player.Step();
  while (field && !field->text().empty()) {
    Input::PressKey(Key::Backspace);
    player.Step();
  }
}

/// What a visit does before it goes home.
enum class Deed { Like, Follow };

/// From the visit's first notice on, to the deed and the way home. A room followed already is left as it is.
void DoAndGoHome(Player& player, Deed deed) {
  UntilState(player, "Friend");
  player.Until([]() -> std::string { return Stage::Locate("visitNext") ? "" : "the visit has not begun"; });
  player.Wait(4);
  if (Stage::Locate("ok")) player.Click("ok");
  if (deed == Deed::Like) player.Click("likeButton");
  if (deed == Deed::Follow && Stage::Locate("visitFollow")) {
    player.Click("visitFollow");
    player.Until(
        []() -> std::string { return Stage::Locate("visitUnfollow") ? "" : "the follow has not come back"; });
  }
  player.Click("visitHome");
  UntilState(player, "Main");
  Autoplay(player).ToRoom();
}

/// Finds that player by id in the friend menu and goes to their room.
void VisitById(Player& player, const std::string& playerId) {
  ToRoomAt(player, FriendRank);
  player.Click("menuFriends");
  player.Click("friendSearch");
  ClearField(player, "friendSearch");
  player.Type(playerId);
  // The first tap may only end the typing.
  for (int tap = 0; tap < 2 && !Stage::Locate("yes"); ++tap) {
    player.Click("friendSearchButton");
    player.Wait(1);
  }
  player.Click("yes");
}

/// The first portrait that the player may take, other than the one they have; none when there is no other.
std::optional<int> OtherPortrait() {
  const int now = Mgr::Save().user().iconId;
  for (const ProfileIconInfo& row : Defines().profileIconTable.rows) {
    if (row.iconId != now && Mgr::Save().flag().IsProfileIconUnlock(row.iconId)) return row.iconId;
  }
  return std::nullopt;
}

void OpenMyProfile(Player& player) {
  ToRoomAt(player, FriendRank);
  player.Click("menuFriends");
  player.Wait(1);  // The panel slides up, and its plate is filled.
  player.Click("editProfile");
  player.Until(
      []() -> std::string { return Stage::Locate("myProfile") ? "" : "the profile has not opened"; });
}

}  // namespace

void ToVisit(Player& player) {
  ToRoomAt(player, FriendRank);
  player.Click("menuFriends");
  player.Click("randomVisit");
  DoAndGoHome(player, Deed::Like);
}

void ToVisit(Player& player, const std::string& playerId) {
  VisitById(player, playerId);
  DoAndGoHome(player, Deed::Like);
}

void ToFollow(Player& player, const std::string& playerId) {
  VisitById(player, playerId);
  DoAndGoHome(player, Deed::Follow);
}

void ToProfile(Player& player, const std::string& name) {
  OpenMyProfile(player);
  player.Click("myName");
  player.Click("playerNameField");
  // The field holds the name as it is.
  ClearField(player, "playerNameField");
  player.Type(name);
  player.Click("playerNameEdit/yes");
  player.Until(
      []() -> std::string { return Stage::Locate("playerNameEdit") ? "the name is being sent" : ""; });
  if (Mgr::Save().user().userName != name) throw ScriptError("the name was not taken");
  player.Click("myProfile/close");
  Autoplay(player).ToRoom();
}

void ToPortrait(Player& player) {
  OpenMyProfile(player);
  const std::optional<int> portrait = OtherPortrait();
  if (!portrait) throw ScriptError("no other portrait may be taken");
  player.Click("myIcon");
  player.Click(fmt::format("portrait{}", *portrait));
  player.Until(
      []() -> std::string { return Stage::Locate("portraitSelect") ? "the portraits are open" : ""; });
  if (Mgr::Save().user().iconId != *portrait) throw ScriptError("the portrait was not taken");
  player.Click("myProfile/close");
  Autoplay(player).ToRoom();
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
