/*
 * Follows reports from the game to where they end up: events and statistics in the back end's
 * database, rank milestones in the activity log, and achievements in the local game services'
 * records. Stored and Progress let two frames pass before they read, so a report has time to
 * arrive.
 */
#include <gmock/gmock.h>

#include "backend/storage/Database.h"
#include "platform/desktop/LocalGameServices.h"
#include "store/analytics/QorvAnalytics.h"
#include "store/analytics/QorvRankAnalytics.h"
#include "store/services/QorvGameServices.h"
#include "support/OnlineTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class ReportsTest : public OnlineTest {
protected:
  std::optional<std::string> Stored(backend::Sql query) {
    Frames(2);
    return backend::OpenDatabase(world.database())->Text(query);
  }

  std::map<std::string, double> Progress() {
    Frames(2);
    return platform::Get<platform::LocalGameServices>().records().progress;
  }

  SaveManager& save = Mgr::Save();
};

TEST_F(ReportsTest, EventsAndLevelsReachTheBackEnd) {
  QorvAnalytics& analytics = Mgr::Analytics();
  LogIn();
  analytics.OnAdsEvent(SkipAdsType::Heart, 0, SkipAdsResultType::Success);
  analytics.OnAdsEvent(SkipAdsType::Gem, 90, SkipAdsResultType::Canceled);
  EXPECT_EQ(save.analytics().numberOfAdPressed, 1);
  // Ordering by descending id puts the newest event first, so this reads the second ad report. Of
  // the two calls, only one raised numberOfAdPressed.
  EXPECT_EQ(Stored("SELECT name || body FROM events ORDER BY id DESC"),
            R"(ads{"gem":90,"result":2,"type":4})");

  analytics.OnEvolve(2, Phase::Kessan);
  analytics.OnEvolve(3, Phase::Shishun);
  EXPECT_EQ(Stored("SELECT value FROM statistics WHERE name = 'level'"), "8");

  // From here on the test asks Mgr::Save() again, since the fixture's save was bound before the
  // reset. Only the User file is initialised, and the report must cope with the rest: gem and rank
  // go out as -1 and the main pet as None.
  SaveManager::ResetInstance();
  Mgr::Save().accessor(SaveFile::User).InitializeData();
  analytics.OnSaveFileBroken();
  EXPECT_EQ(Stored("SELECT name || body FROM events ORDER BY id DESC"),
            R"(save_file_broken{"gem":-1,"is_loaded":512,"main":"None","rank":-1})");
}

TEST_F(ReportsTest, RankMilestonesAreCaughtUpOnce) {
  auto& ranks = scene.Add<QorvRankAnalytics>();
  // The check at rank 12 catches up on milestones 1 and 10. At 16 neither a second check nor
  // OnRankUp adds count_15, whereas reaching exactly 20 does report its count.
  save.play().rankData.qorvRank = 12;
  ranks.CheckRankUp();
  save.play().rankData.qorvRank = 16;
  ranks.CheckRankUp();
  ranks.OnRankUp(save.play());
  EXPECT_THAT(ActivityLog(), AllOf(HasSubstr("count_01"), HasSubstr("count_10"), HasSubstr("rank=16"),
                                   Not(HasSubstr("count_15"))));
  save.play().rankData.qorvRank = 20;
  ranks.OnRankUp(save.play());
  EXPECT_THAT(ActivityLog(), HasSubstr("rank_up_count_20"));
}

TEST_F(ReportsTest, AnAchievementIsFlaggedOnlyOnceAcceptedAsComplete) {
  QorvGameServices& services = Mgr::GameServices();
  // Loops on the size of the set rather than on i, so it ends with seven characters whatever was
  // unlocked before.
  for (int i = 0; save.flag().unlockedCharaSet().size() < 7; ++i) save.flag().UnlockChara(std::to_string(i));
  save.play().mission.numberOfLoginDays = 3;
  services.CheckCharacterAchivement();
  services.CheckPlayAchievement();
  // Before the login nothing is recorded, and the flag stays off so that the achievement can still
  // be reported later.
  EXPECT_TRUE(Progress().empty());
  EXPECT_FALSE(save.flag().IsFlagOn(FlagType::Achievement_play_1));

  services.Login();
  services.CheckCharacterAchivement();
  services.CheckGraduateAchievement(Rarity::UltraRare);
  // Progress is a percentage capped at 100. Seven characters give 35, 20, 14 and 7, as 7 out of
  // 20, 35, 50 and 100 would. The one UltraRare graduate completes two achievements.
  const std::map<std::string, double> expected = {
      {"character_1", 100}, {"character_2", 35}, {"character_3", 20}, {"character_4", 14},
      {"character_5", 7},   {"graduate_1", 100}, {"graduate_3", 100}};
  EXPECT_EQ(Progress(), expected);
  EXPECT_TRUE(save.flag().IsFlagOn(FlagType::Achievement_character_1));
  EXPECT_FALSE(save.flag().IsFlagOn(FlagType::Achievement_character_2));
  // A newly added service shows the same progress, so the records do not live only in the first
  // instance.
  EXPECT_EQ(scene.Add<platform::LocalGameServices>().records().progress, expected);
}

// A record that the file holds past its type's range makes the file unreadable: the game starts without its
// records, and the first report keeps the old file beside the new one rather than writing over it.
TEST_F(ReportsTest, AnUnreadableRecordsFileIsSetAsideBeforeTheFirstReport) {
  const std::string kept = R"({"progress":{"graduate_1":100},"scores":{"graduate_count":1e30}})";
  FileSystem::Current().Replace(Paths::data() / "achievements.json", kept);
  auto& services = scene.Add<platform::LocalGameServices>();
  EXPECT_TRUE(services.records().progress.empty());
  services.SignIn();
  // An empty result means that the report was accepted without an error.
  EXPECT_EQ(Await(services.ReportScore("graduate_count", 3)), std::nullopt);
  EXPECT_EQ(FileSystem::Current().Read(Paths::data() / "achievements.json.broken"), kept);
  EXPECT_EQ(services.records().scores.at("graduate_count"), 3);
}

}  // namespace
