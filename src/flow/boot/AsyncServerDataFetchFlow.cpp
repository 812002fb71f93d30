/*
 * Once logged in, the game settles the questionnaire gift, fetches statistics and both friend
 * lists, then collects the likes left for the player. OnLoginAsync does this work in sequence, and
 * CheckServerDataFetch runs it again behind the connecting indicator once nextCachedTime has
 * passed. That time is the only state kept here, and it lasts as long as the process.
 */
#include "flow/boot/AsyncServerDataFetchFlow.h"

#include "core/save/QorvPrefs.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "online/server/ServerManager.h"
#include "ui/news/TinyNewsManager.h"
#include "ui/widget/ConnectingUI.h"

namespace AsyncServerDataFetchFlow {
namespace {

constexpr int WaitMinutes = 20;
constexpr const char* QuestionnaireKey = "questionnairePresent_second";

DateTime nextCachedTime;

Routine<> CheckQuestionnaireGift() {
  auto& executedKeys = Mgr::Save().flag().questionnairePresentExecutedKeys;
  if (executedKeys.contains(QuestionnaireKey)) co_return;
  const bool hasAnswered = Defines().cache.CheckQuestionnaireAnswered(QorvPrefs::TryGetUserId().value_or(""));
  Log::Info("{}", hasAnswered ? "アンケート２回答済み" : "アンケート２未回答");
  // A gift that could not be given leaves the key out, so the next refresh tries again. A player
  // who has not answered falls through and gets the key too, which ends the check for good.
  if (hasAnswered && !co_await Mgr::Server().GiveQuestionnairePresent()) co_return;
  executedKeys.insert(QuestionnaireKey);
  Mgr::Save().Save(SaveFile::Flag);
}

Routine<> ReportLikes(LikesMap likes) {
  Mgr::Server().likesReport.SetReport(std::move(likes));
  do {
    // Waits before the first look as well, then polls until the main scene exists, because the
    // news needs it to be shown.
    co_await WaitSeconds(0.3f);
  } while (!Scenes::Find<Main>());
  Mgr::TinyNews().AddMultiplePlayerLikeNews(Mgr::Server().likesReport);
  if (Main& main = *Scenes::Find<Main>(); main.IsMainPlayingScene()) main.ShowTinyNews();
}

Routine<> FetchServerDataAsync() {
  Mgr::UI().connecting->Show();
  co_await OnLoginAsync();
  Mgr::UI().connecting->Hide();
}

}  // namespace

bool IsCacheTimeElapsed() {
  return Mgr::Server().Now() > nextCachedTime;
}

bool CheckServerDataFetch() {
  if (!IsCacheTimeElapsed()) return false;
  Mgr::GS().StartRoutine(FetchServerDataAsync());
  return true;
}

Routine<> OnLoginAsync() {
  ServerManager& server = Mgr::Server();
  // Set before the first wait, so a check made while this refresh is running finds nothing due. A
  // refresh at 12:00 makes the next one due after 12:20, even if a step fails.
  nextCachedTime = server.Now().AddMinutes(WaitMinutes);
  co_await CheckQuestionnaireGift();
  co_await server.FetchStatistic();
  co_await server.friendList.CacheBothList();
  const auto likes = co_await server.FetchLikes();
  if (likes.isError) co_return;
  // Only after a successful fetch, for clearing first could lose likes that were never received.
  co_await server.ClearLikeData();
  if (Mgr::Save().flag().IsFlagOn(FlagType::UnlockedFriend)) co_await ReportLikes(likes.content);
}

}  // namespace AsyncServerDataFetchFlow
