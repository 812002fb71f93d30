/*
 * Drives the developer test scenes directly through their components: the codec, scrolling list,
 * shop popup, receipt, JSON save, loading text and floor cast. The components are added to the
 * test's own scene and their handlers called by hand, so no input is needed. Several scenes report
 * only through the log, which the fixture collects line by line; the last line then tells which
 * path was taken.
 */
#include "core/save/SaveUtils.h"
#include "devtools/aids/Loading.h"
#include "devtools/aids/SmallAids.h"
#include "devtools/scenes/CommonTest.h"
#include "devtools/scenes/InfiniteScrollTest.h"
#include "devtools/scenes/MsgPackTest.h"
#include "devtools/scenes/PopupTest.h"
#include "devtools/scenes/TestSaveDataScene.h"
#include "devtools/scenes/TestScenes.h"
#include "engine/files/Paths.h"
#include "engine/physics/Collider.h"
#include "support/GameTest.h"

namespace {

class TestScenesTest : public GameTest {
protected:
  std::vector<std::string> lines;
  Connection listening =
      Log::onLine().Connect([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
};

TEST_F(TestScenesTest, TheCodecTestSumsAndFillsItsSets) {
  auto& test = scene.AddChild("msgpack").Add<MsgPackTest>();
  // The sum runs over 0 to size - 1, so 4 gives 0 + 1 + 2 + 3 = 6, and sizes of 1 or less give 0.
  // From 70,000 on the result no longer fits in 32 bits.
  for (const auto& [size, sum] : std::vector<std::pair<int, int64_t>>{
           {4, 6}, {1, 0}, {0, 0}, {-3, 0}, {70'000, 2'449'965'000}, {INT_MAX, 2'305'843'005'992'468'481}}) {
    test.Test(size);
    EXPECT_EQ(test.a, sum) << size;
  }
  test.data.sets = {7};
  test.UpdateDict(MsgPackTest::MostDraws + 1);
  EXPECT_EQ(test.data.sets, OrderedSet<int>{7}) << "too many draws are refused";
  // Zero draws are allowed and leave the set empty, whereas the refused call above kept its old
  // content.
  test.UpdateDict(0);
  test.UpdateList();
  EXPECT_TRUE(test.data.sets.empty());
  EXPECT_TRUE(test._values.empty());

  test.data.sets = {5, 9};
  test.data.dict[1] = "one";
  test.filepath = Paths::data() / "test.dat";
  test.Save();
  // Replaced before loading so that the sets and the dictionary entry can only come from the file.
  test.data = MyTestData();
  test.Load();
  EXPECT_EQ(test.data.a, 100);
  EXPECT_EQ(test.data.sets, (OrderedSet<int>{5, 9}));
  EXPECT_EQ(test.data.dict.size(), 1u);
}

TEST_F(TestScenesTest, TheScrollTestHidesRowsPastTheActiveSet) {
  auto& test = scene.AddChild("scroll").Add<InfiniteScrollTest>();
  Node& row = scene.AddChild("row");
  row.AddChild("cell").Add<InfiniteScrollItemTest>();
  // Row 30 lies past the set that is active at first; the second toggle switches to one that
  // reaches it.
  test.OnUpdateItem(30, row);
  EXPECT_FALSE(row.isActive());
  test.OnToggle2(true);
  test.OnUpdateItem(30, row);
  EXPECT_TRUE(row.isActive());
  EXPECT_EQ(row.GetInChildren<InfiniteScrollItemTest>()->textUI->text(), "30");
  test.OnToggle1(false);
  EXPECT_FALSE(test.isToggle1On);
}

TEST_F(TestScenesTest, TheShopConfirmationNamesWhatIsShort) {
  EXPECT_EQ(PopupTest::ShortageFor(PriceType::Gem)->header, "ジェムが足りません！");
  EXPECT_EQ(PopupTest::ShortageFor(PriceType::Coin)->text, "コインが足りません。");
  // Money has no shortage text, so the result is empty and must be tested before it is
  // dereferenced.
  EXPECT_FALSE(PopupTest::ShortageFor(PriceType::Money));
}

TEST_F(TestScenesTest, TheReceiptTestLogsBothPartsOrWhichIsMissing) {
  auto& test = scene.AddChild("common").Add<CommonTest>();
  // The payload may be an object or a string that itself holds JSON. With both parts present the
  // signature is logged last.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"Payload":{"json":"J","signature":"S"}})", "S"},
      {R"({"Payload":"{\"signature\":\"S\"}"})", "In receipt, json key not found."},
      {R"({"Payload":{"json":"J"}})", "In receipt, signature key not found."},
  };
  for (const auto& [receipt, last] : cases) {
    test.receiptTextAsset = receipt;
    test.TestJson();
    EXPECT_EQ(lines.back(), last) << receipt;
  }
}

TEST_F(TestScenesTest, TheJsonSaveTestKeepsItsDataOverADamagedFile) {
  auto& test = scene.AddChild("save").Add<TestSaveDataScene>();
  test.Load();
  EXPECT_EQ(lines.back(), "プレイデータが存在しないので新しくデータを用意した");
  test.saveData = {};
  test.saveData.id = 7;
  test.saveData.myName = "Plum";
  test.Save();
  // Changed in memory so that the 7 checked below must have been read from the file.
  test.saveData.id = 0;
  test.Load();
  EXPECT_EQ(test.saveData.id, 7);
  // Overwrites the good file with text that does not parse; the failed load must not clear what is
  // already held.
  SaveUtils::WriteAllBytes(test.filePath(), "{broken");
  test.Load();
  EXPECT_EQ(test.saveData.myName, "Plum");
}

TEST_F(TestScenesTest, WheelsAndLoadingTextsCoverTheirRanges) {
  const auto years = BirthdayInputExample::Numbers(1900, 3999);
  // Both ends are included: 3999 - 1900 + 1 = 2100.
  EXPECT_EQ(years.size(), 2100u);
  EXPECT_EQ(years.front(), "1900");
  EXPECT_EQ(years.back(), "3999");
  EXPECT_EQ(Loading::NextIndex(3, 4), 0);
  // With a single text the next one is that same text.
  EXPECT_EQ(Loading::NextIndex(0, 1), 0);
  EXPECT_EQ(Loading::NextIndex(1, 4), 2);
}

TEST_F(TestScenesTest, EverySceneIsNamedOnceAndTheServerTestIsAmongThem) {
  const auto names = TestScenes::Names();
  EXPECT_TRUE(TestScenes::Has("ServerTest"));
  EXPECT_FALSE(TestScenes::Has("base"));
  auto sorted = names;
  // adjacent_find compares neighbours only, so duplicates must be brought together by sorting
  // first.
  std::ranges::sort(sorted);
  EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());
}

}  // namespace

namespace {

TEST_F(TestScenesTest, TheCastTestLandsOnTheHighestFloorBelowIt) {
  Node& floor = scene.AddChild("floor");
  floor.SetPosition({0, -4, 0});
  // The floor reaches from x = -7 to 7 with its top at -3.5; the shelf covers 2 to 4 with its top
  // at -1.
  floor.Add<BoxCollider>(Vec3(14, 1, 4));
  Node& shelf = scene.AddChild("shelf");
  shelf.SetPosition({3, -1.5f, 0});
  shelf.Add<BoxCollider>(Vec3(2, 1, 4));
  Node& box = scene.AddChild("box");
  box.SetPosition({0, 2, 0});
  box.Add<BoxCollider>(Vec3(1));
  auto& cast = box.Add<CastTest>();
  cast.OnMove(Vec3(0));
  EXPECT_TRUE(cast.isFoundFloor);
  // Half a unit above the landing point, which is itself half a unit above the top.
  EXPECT_FLOAT_EQ(box.position().y, -2.5f);
  // Floor and shelf both lie below the box here, and the higher one must win. Its top at -1 plus
  // half the box gives the logged -0.5.
  cast.OnMove(Vec3(3, 0, 0));
  EXPECT_EQ(lines.back(), "OnFoundFloor hit: shelf -0.5");
  EXPECT_FLOAT_EQ(box.position().y, 0);
  // Far beyond the floor's edge, so the cast finds nothing and the earlier result must be cleared.
  cast.OnMove(Vec3(30, 0, 0));
  EXPECT_FALSE(cast.isFoundFloor);
  EXPECT_EQ(lines.back(), "OnCantFindFloor: ");
}

}  // namespace
