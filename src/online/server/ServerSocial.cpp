/*
 * Sends the player's follows, blocks, likes and present requests to the service, and reads
 * friends, profiles and accounts back. The actions go through CallFunction, which names a server
 * function and hands it a JSON argument, while the reads call endpoints of their own. Routines
 * that await reshape the answer for the caller, and `With` hands it on with new content. SendLikes
 * starts its routine itself and returns at once, so its caller hears of success only through the
 * callback.
 */
#include "core/save/QorvPrefs.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "flow/Mgr.h"
#include "online/server/ServerManager.h"
#include "platform/service/ServiceClient.h"

namespace {

/// Gives the whole answer, whose "result" may be of any type.
Routine<ConnRes<Json>> CallFunction(const char* name, const Json& argument, bool generatePlayerEvent = true) {
  return platform::Service().Call<Json>(
      "function", {{"name", name}, {"argument", argument}, {"generatePlayerEvent", generatePlayerEvent}});
}

// True means that the call had no error; the content of the answer is not looked at.
Routine<bool> CallOnPlayer(const char* function, std::string playerId) {
  co_return !(co_await CallFunction(function, {{"targetId", playerId}})).isError;
}

// The parameters are values because SendLikes returns before the answer arrives, and references
// would dangle by then.
Routine<> Like(std::string playerId, int likeValue, Action onSuccess) {
  const auto answer = co_await CallFunction("SendLikes", {{"targetId", playerId}, {"value", likeValue}});
  if (!answer.isError && onSuccess) onSuccess();
}

// Both strings stay bare pointers across the await, so they must outlive it, as the literals
// passed below do.
Routine<bool> AskForPresent(const char* function, const char* successLine) {
  const auto answer =
      co_await CallFunction(function, {{"playerId", QorvPrefs::TryGetUserId().value_or("")}}, false);
  if (answer.isError) {
    Log::Error("{}", answer.errorReport());
  } else {
    Log::Info("{}", successLine);
  }
  co_return !answer.isError;
}

}  // namespace

Routine<ConnRes<platform::FriendsAnswer>> ServerManager::GetFriendListResult() {
  return platform::Service().Call<platform::FriendsAnswer>("friends/read");
}

// Keeps a friend when at least one of its tags is in `tags`: with {"a", "b"}, a friend tagged
// {"b", "c"} stays and one tagged {"c"} goes. Empty `tags` match nobody.
Routine<ConnRes<UserInfoList>> ServerManager::GetFriendList(std::vector<std::string> tags) {
  const auto answer = co_await GetFriendListResult();
  UserInfoList users;
  for (const auto& [profile, friendTags] : answer.content.friends) {
    if (!friendTags) {
      Log::Error("フレンドタグがnull！");
    } else if (std::ranges::find_first_of(tags, *friendTags) != tags.end()) {
      users.push_back(MakeUserInfo(profile, *friendTags));
    }
  }
  co_return answer.With(std::move(users));
}

Routine<ConnRes<platform::ProfileAnswer>> ServerManager::GetUserProfile(std::string playerId) {
  return platform::Service().Call<platform::ProfileAnswer>("profile/read", {{"playerId", playerId}});
}

Routine<ConnRes<std::shared_ptr<QorvUserInfo>>> ServerManager::GetUserInfo(std::string playerId) {
  const auto answer = co_await GetUserProfile(std::move(playerId));
  co_return answer.With(answer.isError ? nullptr : MakeUserInfo(answer.content.profile));
}

Routine<ConnRes<platform::Profile>> ServerManager::GetAccountInfo(std::string playerId) {
  return platform::Service().Call<platform::Profile>("account/read", {{"playerId", playerId}});
}

Routine<bool> ServerManager::FollowUser(std::string playerId) {
  return CallOnPlayer("FollowUser", std::move(playerId));
}

Routine<bool> ServerManager::CencelFollow(std::string playerId) {
  return CallOnPlayer("CancelFollow", std::move(playerId));
}

Routine<bool> ServerManager::BlockUser(std::string playerId) {
  return CallOnPlayer("BlockUser", std::move(playerId));
}

Routine<std::string> ServerManager::CheckBlock(std::string playerId) {
  const auto answer = co_await CallFunction("CheckBlock", {{"targetId", playerId}});
  if (answer.isError) co_return "error";
  // The key is tested first because a const Json must not be indexed with a key it lacks.
  const bool hasText = answer.content.contains("result") && answer.content["result"].is_string();
  co_return hasText ? answer.content["result"].get<std::string>() : "";
}

void ServerManager::SendLikes(std::string playerId, int likeValue, Action onSuccess) {
  StartRoutine(Like(std::move(playerId), likeValue, std::move(onSuccess)));
}

Routine<ConnRes<>> ServerManager::SendLikesOnce(std::string playerId, int likeValue, std::string sendId) {
  const auto answer =
      co_await CallFunction("SendLikes", {{"targetId", playerId}, {"value", likeValue}, {"sendId", sendId}});
  co_return answer.With(NoContent{});
}

Routine<> ServerManager::CheckQuestionnairePresent() {
  Log::Info("アンケートプレゼント報酬チェック実行");
  // The key is saved before the request goes out, so it stays recorded whatever the answer is.
  Mgr::Save().flag().questionnairePresentExecutedKeys.insert("questionnairePresent_first");
  Mgr::Save().Save(SaveFile::Flag);
  co_await AskForPresent("QuestionnairePresent", "アンケートプレゼント関数の実行に成功");
}

Routine<bool> ServerManager::GiveQuestionnairePresent() {
  Log::Info("アンケート報酬プレゼントを配布させる");
  co_return co_await AskForPresent("GiveQuestionnairePresent", "アンケートプレゼントの実行に成功");
}
