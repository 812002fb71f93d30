/*
 * Builds a panel of buttons that run friend operations against the server and log the answers, and
 * that start or end visits to other players' rooms. Server calls run as routines, so a click
 * returns at once and the log line follows when the answer arrives. A visit takes three steps in a
 * fixed order: CanGoTo checks the game, the target is written into the saved friend state, and
 * GoTo changes the state.
 */
#include "devtools/friends/QorvFriendDebug.h"

#include "devtools/debug/DebugScene.h"
#include "devtools/debug/Picker.h"
#include "devtools/debug/QorvDebug.h"
#include "engine/kit/Kit.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "online/friends/LikesReport.h"
#include "online/server/ServerManager.h"

namespace devtools {

namespace {

void LogPlayer(const QorvUserInfo& player, bool isFriend) {
  Log::Info("{}{}", isFriend ? "FriendID : " : "PlayerID : ", player.backendId);
  Log::Info("Name : {}", player.UserName());
  Log::Info("Rank : {}", player.rank);
  Log::Info("LastLogin : {}", player.lastLogin.ToString());
  Log::Info("{}{}", isFriend ? "VorlaID : " : "ThumnailID : ", player.profileIconId);
}

}  // namespace

void QorvFriendDebug::OnCreated() {
  using namespace kit;
  const auto button = [](std::string name, std::string_view label, Action action) {
    return Button(std::move(name), Localize(label), Style::Quiet).OneLine().OnClick(std::move(action));
  };
  // The handlers capture only the panel and read the id field and the tag picker at the moment of
  // the click, so they can be made here before either widget exists.
  Widgets buttons{
      button("dbgFriendList", "debug_friend_list", [this] { GetFriendListLog(_tag->selected()); }),
      button("dbgCandidates", "debug_friend_candidates", [this] { GetUserLog(); }),
      button("dbgVisit", "debug_friend_visit", [this] { CreateUserRoom(playerId()); }),
      button("dbgRandomVisit", "debug_friend_random_visit", [this] { CreateRandomUserRoom(); }),
      button("dbgHome", "debug_friend_home", [this] { BackToMyRoom(); }),
      button("dbgUnfollow", "debug_friend_unfollow", [this] { CancelFollow(playerId()); }),
      button("dbgBlock", "debug_friend_block", [this] { BlockUser(playerId()); }),
      button("dbgCheckBlock", "debug_friend_check_block", [this] { CheckBlock(playerId()); }),
      button("dbgSendLike", "debug_friend_send_like", [this] { SendLike(playerId()); }),
      button("dbgLikes", "debug_friend_likes", [this] { FetchLikes(); }),
  };
  Column({Label(Localize("debug_friend_player")).Left().Height(56),
          Field("dbgPlayerId", "ABC123DEF456", 32).Height(96).Bind(_playerId),
          Label(Localize("debug_friend_tag")).Left().Height(56), Picker::Make("tagPicker").Bind(_tag),
          Grid(2, {480, 100}, std::move(buttons)).Spacing(16)})
      .Spacing(12)
      .Become(node());
  // Comes after Become, since the picker's handle is bound while the widgets are built. The chosen
  // text is passed to GetFriendList as it stands.
  _tag->SetOptions({"follow", "follower"});
}

Handle<Main> QorvFriendDebug::main() {
  // Looks again as long as the handle is empty, so a Main that loads after this panel is still
  // found. The result can be null, which CanGoTo and BackToMyRoom test before they go on.
  if (!_main) _main = Scenes::Find<Main>();
  return _main;
}

std::string QorvFriendDebug::playerId() const {
  return _playerId ? _playerId->text() : "";
}

void QorvFriendDebug::GetFriendListLog(std::string tag) {
  StartRoutine(LogFriendList(std::move(tag)));
}

Routine<> QorvFriendDebug::LogFriendList(std::string tag) {
  const auto answer = co_await Mgr::Server().GetFriendList({tag});
  // An error answer ends the routine without logging a player.
  if (answer.isError) co_return;
  for (const auto& player : answer.content) LogPlayer(*player, /*isFriend=*/true);
}

void QorvFriendDebug::GetUserLog() {
  StartRoutine(LogCandidates());
}

Routine<> QorvFriendDebug::LogCandidates() {
  CachedFriendList& cache = Mgr::Server().friendList;
  // The call reports only success or failure; the players themselves are read from the cache
  // afterwards.
  if (!co_await cache.CacheFollowCandidate()) co_return;
  for (const auto& player : cache.friendCandidateUsers) LogPlayer(*player, /*isFriend=*/false);
}

bool QorvFriendDebug::CanGoTo(StateType next) {
  // The visit state counts on the friend menu's widgets, which come with its unlock.
  if (!main() || !Mgr::Save().flag().IsFlagOn(FlagType::UnlockedFriend)) {
    Log::Warning("A visit needs the friend menu unlocked: the debug menu's UnlockedAll opens it");
    return false;
  }
  // A visit over another change, or over an event's flow, would abandon that halfway.
  if (const auto why = menu ? menu->WhyNot(next) : std::nullopt) {
    Log::Warning("{}", *why);
    menu->Tell(*why);
    return false;
  }
  return true;
}

// Call only after CanGoTo has returned true: the branch without a menu uses main() without testing
// it.
void QorvFriendDebug::GoTo(StateType next) {
  // The menu closes first, as for its own jumps, so that the visit is not played under its locks.
  if (menu) {
    menu->GoTo(next);
  } else {
    main()->stateManager->ChangeState(next);
  }
}

void QorvFriendDebug::CreateUserRoom(std::string playerId) {
  // The check comes before the writes, so a refused visit leaves the stored target as it was. The
  // writes come before GoTo, because the visit runs in the state's entry and needs its target by
  // then.
  if (!CanGoTo(StateType::Friend)) return;
  FriendStateData& visit = Mgr::Save().state().friend_;
  visit.backendId = std::move(playerId);
  visit.isRandom = false;
  GoTo(StateType::Friend);
}

void QorvFriendDebug::CreateRandomUserRoom() {
  if (!CanGoTo(StateType::Friend)) return;
  // The stored backendId keeps its earlier value here; the flag alone marks the visit as random,
  // and CreateUserRoom sets it back to false.
  Mgr::Save().state().friend_.isRandom = true;
  GoTo(StateType::Friend);
}

void QorvFriendDebug::BackToMyRoom() {
  // Outside a visit there is nothing to leave, so the press does nothing.
  if (!main() || main()->stateManager->currentStateType() != StateType::Friend) return;
  // As the visit's own way home: the visit runs in its state's entry, which the change cuts short, and a
  // change that is under way already drops this one.
  if (menu && menu->debug) menu->debug->Close();
  main()->stateManager->ChangeState(StateType::Main);
}

// Takes the operation by value, so that it lives in this routine's frame for as long as it is
// awaited. Unfollowing and blocking share it, as both answer with a plain bool.
Routine<> QorvFriendDebug::LogOutcome(Routine<bool> operation) {
  Log::Info("{}", co_await std::move(operation) ? "成功しました" : "失敗しました");
}

void QorvFriendDebug::CancelFollow(std::string playerId) {
  StartRoutine(LogOutcome(Mgr::Server().CencelFollow(std::move(playerId))));
}

void QorvFriendDebug::BlockUser(std::string playerId) {
  StartRoutine(LogOutcome(Mgr::Server().BlockUser(std::move(playerId))));
}

void QorvFriendDebug::CheckBlock(std::string playerId) {
  StartRoutine(LogBlock(std::move(playerId)));
}

Routine<> QorvFriendDebug::LogBlock(std::string playerId) {
  Log::Info("{}", co_await Mgr::Server().CheckBlock(std::move(playerId)));
}

void QorvFriendDebug::SendLike(std::string playerId) {
  // The callback holds its own copy of the id, since it can run after this function has returned.
  // The like enters the cached data, and that file is saved, only when the callback runs.
  Mgr::Server().SendLikes(playerId, 1, [playerId] {
    Mgr::Save().cached().CacheLike(playerId, 1);
    Mgr::Save().Save(SaveFile::Cached);
  });
}

void QorvFriendDebug::FetchLikes() {
  StartRoutine(LogLikes());
}

Routine<> QorvFriendDebug::LogLikes() {
  const auto answer = co_await Mgr::Server().FetchLikes();
  if (answer.isError) co_return;
  Log::Info("{}", answer.content.size());
  for (const auto& [player, likes] : answer.content) Log::Info("PlayerID : {}  Value:{}", player, likes);
}

}  // namespace devtools
