/*
 * Turns moments of play into reports that leave by two routes. Level-ups and mission steps go
 * straight to the platform tracker, where LogResult notes any result but Ok. Named events pass
 * through WritePlayerEvent, which starts SendEvent as a routine that calls the back end, while
 * SendLevel writes a player statistic there instead. The handlers return without waiting for the
 * back end, so a failed event leaves only log lines. OnLogin and OnAdsEvent also raise counters in
 * the analytics save.
 */
#include "store/analytics/QorvAnalytics.h"

#include "core/save/SaveManager.h"
#include "core/util/GenericUtils.h"
#include "engine/base/Log.h"
#include "flow/Mgr.h"
#include "online/server/PlayerStatistics.h"
#include "platform/Analytics.h"
#include "platform/service/ServiceClient.h"

namespace {

struct EvolutionLevel {
  int rank;
  Phase nextPhase;
  LevelType level;
};

// The table ends with rank 3 entering Yosho2; a later evolution matches no row, so OnEvolve sends
// no level for it.
constexpr EvolutionLevel EvolutionLevels[] = {
    {1, Phase::Yosho2, LevelType::FirstEvolve},  {1, Phase::Shishun, LevelType::SecondEvolve},
    {1, Phase::Kessan, LevelType::ThirdEvolve},  {1, Phase::Sotsugyo, LevelType::Graduate1},
    {2, Phase::Yosho2, LevelType::FirstEvolve2}, {2, Phase::Shishun, LevelType::SecondEvolve2},
    {2, Phase::Kessan, LevelType::ThirdEvolve2}, {2, Phase::Sotsugyo, LevelType::Graduate2},
    {3, Phase::Yosho2, LevelType::FirstEvolve3},
};

platform::Analytics& Tracker() {
  return platform::Get<platform::Analytics>();
}

void LogResult(platform::AnalyticsResult result) {
  if (result != platform::AnalyticsResult::Ok) Log::Error("QorvAnalytics.LogResult: {}", result);
}

// Both parameters are taken by value: the routine can outlive the caller's temporary body while it
// waits for the answer.
Routine<> SendEvent(AnalyticsEventType type, Json body) {
  // The event's name comes from its enumerator, so renaming an AnalyticsEventType also renames the
  // event at the back end.
  const std::string name = GenericUtils::ToSnakeCase(EnumName(type));
  const auto answer = co_await platform::Service().Call("events/write", {{"name", name}, {"body", body}});
  if (!answer.isError) co_return;
  Log::Error("Fails to write event: {}", type);
  Log::Error("{}", answer.errorReport());
}

/// One bit a file, the first file's the highest.
int LoadedFilesMask(SaveManager& save) {
  int mask = 0;
  // With three files of which only the last is not loaded, the mask grows 1, 3, 6. Reordering or
  // adding files changes what each bit means.
  for (const SaveFile file : AllSaveFiles) mask = mask << 1 | (save.accessor(file).isLoaded() ? 1 : 0);
  return mask;
}

}  // namespace

void QorvAnalytics::OnLogin(const std::string& playerId) {
  Tracker().SetCrashMetadata("userId", playerId);
  ++Mgr::Save().analytics().numberOfLogin;
}

void QorvAnalytics::OnQorvRankUp(SaveManager& save) {
  const PlayData& play = save.play();
  LogResult(Tracker().LevelUp("rank", play.rankData.qorvRank));
  // "numberOfLogin" here carries the mission data's count of login days, not the counter that
  // OnLogin raises.
  WritePlayerEvent(AnalyticsEventType::Rankup, {{"rank", play.rankData.qorvRank},
                                                {"numberOfShopping", play.mission.numberOfShopping},
                                                {"numberOfFurBought", play.mission.numberOfFurBought},
                                                {"numberOfLogin", play.mission.numberOfLoginDays},
                                                {"qorvGuagePerTap", play.passive.qorvGuagePerTap},
                                                {"coin", save.inplay().coin},
                                                {"gem", save.item().gem()}});
}

void QorvAnalytics::OnQorvEat(int totalEaten) {
  LogResult(Tracker().LevelUp("qorv", totalEaten));
}

void QorvAnalytics::OnCharacterCreate(int totalCharacters) {
  LogResult(Tracker().LevelUp("chara", totalCharacters));
}

void QorvAnalytics::OnEvolve(int rank, Phase nextPhase) {
  // Rank 2 entering Shishun finds SecondEvolve2; a pair without a row is passed over silently.
  for (const auto& evolution : EvolutionLevels) {
    if (evolution.rank == rank && evolution.nextPhase == nextPhase) SendLevel(evolution.level);
  }
}

void QorvAnalytics::OnEvolve(const std::string& characterKey) {
  WritePlayerEvent(AnalyticsEventType::Evolve, {{"key", characterKey}});
}

void QorvAnalytics::SendLevel(LevelType level) {
  // The level travels as a number, so the order of LevelType is part of what the back end stores.
  const std::vector<platform::Statistic> update = {{PlayerStatistics::Level, ToInt(level)}};
  StartRoutine(platform::Service().Call("statistics/write", {{"statistics", update}}));
}

void QorvAnalytics::OnMissionClear(int missionId) {
  WritePlayerEvent(AnalyticsEventType::MissionClear, {{"missionId", missionId}});
  LogResult(Tracker().AchievementStep(missionId, "mission"));
}

void QorvAnalytics::OnAdsEvent(SkipAdsType type, int gemsUsed, SkipAdsResultType result) {
  // Counted whatever the result, so failed and canceled ads are included.
  if (gemsUsed == 0) ++Mgr::Save().analytics().numberOfAdPressed;
  WritePlayerEvent(AnalyticsEventType::Ads,
                   {{"type", ToInt(type)}, {"gem", gemsUsed}, {"result", ToInt(result)}});
}

void QorvAnalytics::OnItemBought(int shopId) {
  WritePlayerEvent(AnalyticsEventType::BuyItem, {{"shopId", shopId}});
}

void QorvAnalytics::OnFurnitureBought(int furnitureId) {
  WritePlayerEvent(AnalyticsEventType::BuyFurniture, {{"furnitureId", furnitureId}});
}

void QorvAnalytics::OnFortuneDraw(int setId, int price) {
  WritePlayerEvent(AnalyticsEventType::Draw, {{"setId", setId}, {"price", price}});
}

void QorvAnalytics::OnSaveFileBroken() {
  SaveManager& save = Mgr::Save();
  const auto isLoaded = [&](SaveFile file) { return save.accessor(file).isLoaded(); };
  // Null both when the character file is not loaded and when it has no main character; either is
  // reported as "None".
  const auto pet = isLoaded(SaveFile::Chara) ? save.chara().mainCharaData() : nullptr;
  // Each value is read only from a file that did load. The -1 keeps an unloaded file apart from a
  // real count of 0 gems.
  WritePlayerEvent(AnalyticsEventType::SaveFileBroken,
                   {{"rank", isLoaded(SaveFile::Play) ? save.play().rankData.qorvRank : -1},
                    {"main", pet ? pet->currentCharacterKey() : "None"},
                    {"gem", isLoaded(SaveFile::Item) ? save.item().gem() : -1},
                    {"is_loaded", LoadedFilesMask(save)}});
}

void QorvAnalytics::WritePlayerEvent(AnalyticsEventType type, const Json& body) {
  StartRoutine(SendEvent(type, body));
}
