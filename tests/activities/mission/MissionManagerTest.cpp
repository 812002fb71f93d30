/*
 * Drives the mission rules over small hand-built tables, then runs the manager on the game's own
 * tables inside a test scene. Progress lives apart from the rows, as a status per mission id in
 * the daily or general mission data. A check compares counters with a row's target, moves its
 * status from not completed to completed, and returns true when it did so. Collecting a reward is
 * played by setting the status to received, which in turn decides which row of a ladder is shown
 * next.
 */
#include "activities/mission/MissionManager.h"

#include "activities/events/QorvEventManager.h"
#include "activities/mission/MissionRules.h"
#include "core/tables/Schedule.h"
#include "support/GameTest.h"

namespace {

using enum MissionStatusType;

// The type can be overridden so that a test can put a row of the wrong type into a daily table.
MissionInfo Daily(int id, int target, MissionType type = MissionType::Daily) {
  return {.missionId = id, .order = id, .missionType = type, .value = target};
}

NormalMissionInfo Rung(int id, MissionCategory category, int level, int target) {
  NormalMissionInfo row;
  row.missionId = id;
  row.order = id;
  row.missionType = MissionType::Normal;
  row.value = target;
  row.category = category;
  row.categoryLevel = level;
  return row;
}

OtherEventMissionInfo Deed(int id, EventMissionCategory category, ParamType type, std::string key,
                           int level) {
  OtherEventMissionInfo row;
  row.missionId = id;
  row.missionType = MissionType::OtherEvent;
  row.value = 1;
  row.category = category;
  row.paramType = type;
  row.charaKey = std::move(key);
  row.categoryLevel = level;
  return row;
}

// The result points into the caller's vector, so that vector must outlive it and must not grow or
// be reassigned meanwhile. Passing a temporary vector of rows would leave the pointers dangling.
template <class Row>
std::vector<const Row*> Pointers(const std::vector<Row>& rows) {
  std::vector<const Row*> pointers;
  for (const Row& row : rows) pointers.push_back(&row);
  return pointers;
}

TEST(MissionRulesTest, DailyMissionsCompleteOnTheirCounterAndTheSixthOnTheOthersCollected) {
  MissionTable table;
  for (int id = 0; id < 6; ++id) table.rows.push_back(Daily(id, 3));
  table.rows.push_back(Daily(6, 6));
  DailyMissionData daily;
  EXPECT_FALSE(MissionRules::CheckDaily(table, daily));
  // Row 3 is the one that reads this counter. Reaching its target of 3 exactly is enough, and the
  // neighbouring row 4 stays as it was.
  daily.eat = 3;
  EXPECT_TRUE(MissionRules::CheckDaily(table, daily));
  EXPECT_EQ(daily.GetStatus(3), Completed);
  EXPECT_EQ(daily.GetStatus(4), NotCompleted);

  // Row 6 has a target of 6 and counts the other rows that are received, not those merely
  // completed. Five collected rows leave it open, and the sixth closes it within the next check.
  for (int id = 0; id < 5; ++id) daily.UpdateStatus(id, Received);
  EXPECT_FALSE(MissionRules::CheckDaily(table, daily)) << "five of six collected";
  daily.UpdateStatus(5, Received);
  EXPECT_TRUE(MissionRules::CheckDaily(table, daily));
  EXPECT_EQ(daily.GetStatus(6), Completed);

  daily.Initialize();
  EXPECT_EQ(daily.GetStatus(6), NotCompleted) << "the day's reset forgets an uncollected mission";
}

TEST(MissionRulesTest, ARowOfTheWrongTypeNeverCompletes) {
  MissionTable table;
  // A target of 0 is already met by an untouched counter, so the type is all that keeps this row
  // from completing.
  table.rows.push_back(Daily(1, 0, MissionType::Normal));
  DailyMissionData daily;
  EXPECT_FALSE(MissionRules::CheckDaily(table, daily));
  EXPECT_EQ(daily.GetStatus(1), NotCompleted);
}

TEST(MissionRulesTest, ALadderShowsTheRungAfterTheHighestCollectedAndKeepsItsTop) {
  NormalMissionTable table;
  using enum MissionCategory;
  // The rungs of one category need not lie together: the Rank row sits between two GoShopping
  // rows, and the category is still listed once.
  table.rows = {Rung(100, GoShopping, 0, 1), Rung(200, Rank, 0, 2), Rung(101, GoShopping, 1, 5),
                Rung(102, GoShopping, 2, 9)};
  const std::vector<MissionCategory> categories = MissionRules::Categories(table);
  EXPECT_EQ(categories, (std::vector{GoShopping, Rank}));
  MissionData data;
  // Captures the data by reference, so each call reflects the statuses set since the last one.
  const auto ids = [&] {
    std::vector<int> ids;
    for (const auto* row : MissionRules::CurrentNormalMissions(table, categories, data))
      ids.push_back(row->missionId);
    return ids;
  };
  EXPECT_EQ(ids(), (std::vector{100, 200}));
  data.UpdateStatus(100, Received);
  data.UpdateStatus(101, Received);
  EXPECT_EQ(ids(), (std::vector{102, 200}));
  data.UpdateStatus(102, Received);
  EXPECT_EQ(ids(), (std::vector{102, 200})) << "the top rung stays, received";

  const auto current = MissionRules::CurrentNormalMissions(table, categories, data);
  // Rank yields 2, exactly the target of row 200, which completes it. Shopping yields 100, far
  // past row 102's target of 9, yet that row stays received: a check must not turn a collected
  // mission back into one that can be collected again.
  const auto valueOf = [](MissionCategory category) { return category == Rank ? 2 : 100; };
  EXPECT_TRUE(MissionRules::CheckNormal(current, data, valueOf));
  EXPECT_EQ(data.GetStatus(200), Completed);
  EXPECT_EQ(data.GetStatus(102), Received);
}

TEST(MissionRulesTest, EventRowsAreWalkedFiftyASecond) {
  struct Case {
    int rows, seconds;
  };
  for (const Case& test : {Case{120, 3}, Case{30, 1}}) {
    std::vector<EventMissionInfo> rows(test.rows);
    for (int i = 0; i < test.rows; ++i) {
      rows[i].missionId = 10000 + i;
      rows[i].missionType = MissionType::Event;
      rows[i].value = 10;
    }
    MissionData data;
    // The check takes the index by reference and resumes from it, so the caller has to keep it
    // between calls. With 120 rows it goes 0, 50, 100 and then wraps to 30. The candy count passed
    // in is 0 until the last second, so the completed rows show that one window alone.
    int index = 0;
    for (int second = 0; second < test.seconds; ++second) {
      if (second + 1 == test.seconds) {
        EXPECT_TRUE(MissionRules::CheckEventRows(Pointers(rows), index, 50, 10, data));
      } else {
        MissionRules::CheckEventRows(Pointers(rows), index, 50, 0, data);
      }
    }
    int completed = 0;
    for (const auto& row : rows) completed += data.GetStatus(row.missionId) == Completed;
    // The last second sees enough candies: with 120 rows it looks at 50 of them (100 to 119 and 0 to 29).
    EXPECT_EQ(completed, std::min(test.rows, 50)) << test.rows;
    // A short table is walked once per call, not round and round until the budget of 50 is spent.
    // Thirty rows bring the index back to 0, whereas using up the budget would leave it at 20.
    EXPECT_EQ(index, test.rows == 120 ? 30 : 0);
  }
}

TEST(MissionRulesTest, EachLadderOfDeedsShowsOneRung) {
  using enum EventMissionCategory;
  const std::vector rows = {Deed(11000, EventCharaGrad, ParamType::None, "01_L", 0),
                            Deed(11001, EventCharaGrad, ParamType::None, "01_L", 1),
                            Deed(11002, EventParamGrad, ParamType::L, "", 0)};
  MissionData data;
  const auto pointers = Pointers(rows);
  // The result holds the index at which each run of related rows starts. Rows 0 and 1 share
  // category, parameter and character key and differ in level, so they form one run, and row 2
  // starts the next.
  EXPECT_EQ(MissionRules::Classifications(pointers), (std::vector{0, 2}));
  EXPECT_EQ(MissionRules::CurrentOf(pointers, 0, data)->missionId, 11000);
  data.UpdateStatus(11000, Received);
  EXPECT_EQ(MissionRules::CurrentOf(pointers, 0, data)->missionId, 11001);
  data.UpdateStatus(11001, Received);
  // Row 2 follows directly in the list but belongs to another run, so the search must stop at the
  // run's end and stay on its last row.
  EXPECT_EQ(MissionRules::CurrentOf(pointers, 0, data)->missionId, 11001) << "the last rung of the run";
}

TEST(MissionRulesTest, ListsPutCompletedFirstAndReceivedLastKeepingOrder) {
  std::vector<MissionInfo> rows = {Daily(0, 1), Daily(1, 1), Daily(2, 1), Daily(3, 1)};
  const std::map<int, MissionStatusType> statuses = {
      {0, Received}, {1, Completed}, {2, NotCompleted}, {3, Completed}};
  // Rows with the same status keep their relative order, so 1 stays ahead of 3. Then come the open
  // row 2 and the collected row 0.
  const auto listed = MissionRules::ListOrder(Pointers(rows), [&](int id) { return statuses.at(id); });
  std::vector<int> ids;
  for (const auto* row : listed) ids.push_back(row->missionId);
  EXPECT_EQ(ids, (std::vector{1, 3, 2, 0}));
}

class MissionManagerTest : public GameTest {
protected:
  MissionManager& missions = scene.AddChild("missions").Add<MissionManager>();
};

TEST_F(MissionManagerTest, ChecksTheGamesTablesAndHoldsEventMissionsOnlyWhileAnEventIsOn) {
  missions.Setup(nullptr);
  // Asserted first because the loop below would pass without checking anything if the list were
  // empty.
  ASSERT_FALSE(missions.currentNormalMissions.empty());
  for (const auto* row : missions.currentNormalMissions) EXPECT_EQ(row->categoryLevel, 0) << row->ToString();
  EXPECT_FALSE(missions.CheckMission());
  EXPECT_TRUE(missions.eventMissionManager->GetAllEventMissions().empty());

  // A single purchase meets the target of a shopping mission's first rung, so the check now
  // reports a completion. The daily missions are judged apart and stay open.
  Mgr::Save().play().mission.numberOfShopping = 1;
  EXPECT_TRUE(missions.CheckMission());
  EXPECT_TRUE(missions.HasCompletedNormalMission());
  EXPECT_FALSE(missions.HasCompletedDailyMission());

  QorvEventManager& events = Mgr::Event();
  ASSERT_TRUE(ReadSchedule(R"([{"eventId":1,"startDateStr":"2026-06-01","endDateStr":"2026-07-01"}])",
                           events.eventHoldInfoTable));
  // The date lies inside the scheduled range of 1 June to 1 July, which is what puts the event on.
  // The schedule has to be read before this call.
  events.CheckCurrentEvent(DateTime(2026, 6, 15));
  Mgr::Save().play().rankData.qorvRank = 3;
  ASSERT_TRUE(events.isAnyEventHeldAndHasMission());
  EventMissionManager& event = *missions.eventMissionManager;
  EXPECT_FALSE(event.GetAllEventMissions().empty());
  EXPECT_FALSE(event.GetCurrentEventMissions().empty());
  // The candies are filed under event 1, the id in the schedule above. They complete a candy
  // mission but none of the event's other missions, which ask for deeds.
  Mgr::Save().play().mission.SetSizeOfCandies(1, 100);
  missions.CheckMission();
  EXPECT_TRUE(event.HasCompletedEventMission());
  EXPECT_FALSE(event.HasCompletedOtherEventMission());
}

}  // namespace
