/*
 * Plays the heart game in a room: hearts are spawned or placed, a simulated finger taps or swipes
 * them, and the points arrive in the gauge of the save. Play stands in for the main loop, stepping
 * frames and passing taps on. Points and UI locks settle only after animations, so the tests let
 * seconds pass before reading them.
 */
#include "RoomTest.h"
#include "pet/rank/LevelManager.h"
#include "room/heart/HeartGenerator.h"
#include "room/heart/HeartGetFlow.h"
#include "room/heart/HeartKinds.h"
#include "room/world/QorvTap.h"

namespace {

class HeartTest : public RoomTest {
protected:
  HeartTest() {
    tap.Setup(main, true, true, true);
    // With one point per tap the gauge reads directly as the number of points collected.
    save.play().passive.qorvGuagePerTap = 1;
  }

  /// Runs the room as the main state does.
  void Play(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds / Time::Step); ++frame) {
      Frames(1);
      tap.ProcessTap();
      // Spawning runs on every tenth frame, and only in tests that ask for it.
      if (isSpawning && Time::frame() % 10 == 0) generator.OnUpdate(save.play(), save.inplay());
    }
  }

  Heart& Still(HeartType type, Vec3 position = {0, 3, 0}) {
    Heart& heart = *generator.CreateHeart(type);
    heart.node().SetPosition(position);
    // Without physics the heart stays where a swipe is aimed.
    heart.SetPhysics(false);
    return heart;
  }

  void Swipe(Vec2 from, Vec2 step, int steps) {
    Input::Press(0, from);
    Play(Time::Step);
    for (int i = 1; i <= steps; ++i) {
      Input::Move(0, from + step * static_cast<float>(i));
      Play(Time::Step);
    }
    Input::Release(0);
    Play(2 * Time::Step);
  }

  HeartGenerator& generator = *main.heartGenerator;
  QorvTap tap;
  bool isSpawning = false;
};

}  // namespace

TEST_F(HeartTest, TheRoomFillsUpToItsLimitAndKeepsItsHearts) {
  save.play().rankData.qorvRank = 2;
  isSpawning = true;
  Play(90);
  ASSERT_EQ(generator.hearts.size(), 10u);
  EXPECT_EQ(save.inplay().heartStamina, 30);
  for (const Handle<Heart>& heart : generator.hearts) {
    const Vec3 at = heart->node().position();
    EXPECT_TRUE(std::abs(at.x) < 8.25f && std::abs(at.z) < 7 && at.y > 0 &&
                at.y < room.background->GetCeilHeightAt(at.z));
    // Speeds from 0.99 to 1.51 pass, so after 90 seconds the hearts have neither stalled nor sped
    // up.
    EXPECT_NEAR(glm::length(heart->rigidbody->velocity), 1.25f, 0.26f);
  }
}

TEST_F(HeartTest, WithoutStaminaHeartsAreSlowUntilABoostBegins) {
  save.play().rankData.qorvRank = 2;
  save.inplay().heartStamina = 0;
  isSpawning = true;
  Play(4);
  EXPECT_EQ(generator.hearts.size(), 0u);
  save.item().AddBufSecs(ModeType::SpeedUp, 60);
  // Four seconds without stamina brought nothing, yet 0.4 seconds of boost are enough for a heart.
  Play(0.4f);
  EXPECT_EQ(generator.hearts.size(), 1u);
}

TEST_F(HeartTest, AnOwedGoldHeartComesOnce) {
  save.item().numberOfGoldStock = 1;
  for (int i = 0; i < 4; ++i) {
    generator.CreateHeart(false);
    Frames(1);
    // The owed heart comes second, and using it up brings the stock back to 0.
    EXPECT_EQ(generator.hearts.back()->heartType == HeartType::Gold, i == 1);
  }
  EXPECT_EQ(save.item().numberOfGoldStock, 0);
}

TEST_F(HeartTest, ASwipeCollectsEveryKindAndDoesNotPan) {
  main.draggableCamera->touchEnabled = true;
  Still(HeartType::Small, {-3, 3, 0});
  Still(HeartType::Big, {0, 3, 0});
  Swipe(OnScreen({-3, 3, 0}), {10, 0}, 16);
  Play(4);
  // The small heart gives 1 point and the big one 5.
  EXPECT_EQ(save.inplay().qorvGuage(), 1 + 5);
  EXPECT_EQ(main.mainCam->node().position().x, 0);
  EXPECT_EQ(generator.smallHeartPool->rentSize(), 0);
}

TEST_F(HeartTest, ACountingHeartCountsTapsAndRubs) {
  auto& heart = dynamic_cast<CountingHeart&>(Still(HeartType::Count));
  heart.SetStartNumber(4);
  const Vec2 center = OnScreen(heart.node().position());
  Swipe(center, {1, 0}, 10);
  // Touching the heart takes one off, and a rub of 10 pixels is too short to take another.
  EXPECT_EQ(heart.count(), 3);
  Swipe(center - Vec2(25, 0), {5, 0}, 10);
  // This touch takes one and its 50 pixel rub another, from 3 to 1. The last tap ends the count,
  // for 4 points plus 2 on top.
  EXPECT_EQ(heart.count(), 1);
  Swipe(center, {}, 0);
  Play(4);
  EXPECT_EQ(save.inplay().qorvGuage(), 4 + 2);
}

TEST_F(HeartTest, AnExhaustedPoolLosesNoPointsAndStrandsNoListing) {
  // Twenty more than the pool holds forces hearts to be reused while tapped ones are still on
  // their way.
  const int count = generator.smallHeartPool->poolSize() + 20;
  for (int i = 0; i < count; ++i) {
    generator.hearts.emplace_back(Still(HeartType::Small));
    if (i % 2 == 0) generator.hearts.back()->OnTapped(main);
  }
  // A listed heart that could not be tapped would be a stale entry for one already collected.
  for (const Handle<Heart>& heart : generator.hearts) EXPECT_TRUE(heart->canTap);
  Play(3);
  EXPECT_EQ(save.inplay().qorvGuage(), count / 2);
  main.TapAllHeart();
  EXPECT_TRUE(generator.hearts.empty());
}

TEST_F(HeartTest, AnOverfullGaugeStocksSeveralMealsAndNoSaveBetweenLosesOne) {
  const int required = LevelManager::GetCurrentRequireGuage(save.chara(), save.item());
  save.inplay().SetQorvGuage(2 * required + 7);
  main.heartGetFlow->OnGuageChanged();
  Play(1);
  // While the meals are being shown the gauge is still full, so a save made now keeps their worth.
  // Afterwards two meals are in stock and the 7 points left over remain.
  EXPECT_EQ(save.inplay().qorvGuage(), 2 * required + 7);
  EXPECT_EQ(Mgr::UI().lockCount(), 1);
  Play(3);
  EXPECT_EQ(save.item().vorlaStocks, std::vector(2, ParamType::LDMYC));
  EXPECT_EQ(save.inplay().qorvGuage(), 7);
  EXPECT_EQ(Mgr::UI().lockCount(), 0);
}

TEST_F(HeartTest, GoldHeartsLeaveTheLockBalancedHoweverTheyOverlap) {
  save.inplay().feverStock = 1;
  for (int i = 0; i < 5; ++i) {
    Still(HeartType::Gold).OnTapped(main);
    Play(0.1f);
  }
  // Five overlapping effects hold a single lock between them, and it goes when they have finished.
  EXPECT_EQ(Mgr::UI().lockCount(), 1);
  Play(3);
  EXPECT_EQ(Mgr::UI().lockCount(), 0);
  EXPECT_EQ(save.inplay().feverStock, 2);
  // The five hearts raise the stock from 1 to 2 and leave one over towards the next.
  EXPECT_EQ(save.inplay().feverHeart, 1);
}

TEST_F(HeartTest, AThingIsTappedOnlyByAStillFingerThatBeganOnIt) {
  int taps = 0;
  Furniture& pudding = Place(16, Vec3(0));
  pudding.SetOnTappedCallback([&](WorldTapObject&) { ++taps; });
  const Vec2 center = OnScreen(pudding.centerAsWorldPos()), edge = OnScreen({0.94f, 1, 0});
  // Four steps of 3 pixels make 12, which is a swipe; the three steps below make 9 and still count
  // as a tap.
  Swipe(center, {3, 0}, 4);
  EXPECT_EQ(taps, 0);
  Swipe(center, {3, 0}, 3);
  EXPECT_EQ(taps, 1);
  // The finger starts 3 pixels outside the pudding and ends 3 inside. It moves little enough for a
  // tap but did not begin on the piece.
  Swipe(edge + Vec2(3, 0), {-6, 0}, 1);
  EXPECT_EQ(taps, 1);
}
