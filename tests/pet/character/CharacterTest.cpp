/*
 * Puts characters on a small floor under a real keeper and checks how they move, meet, talk, carry
 * coin bubbles and dress. Tests mostly give a character an order, let time pass, and read its
 * state. Live runs the keeper's update before each frame, while Seconds and Frames advance the
 * game without that extra call. Outfits are read back as one gift id per slot, where -1 is a bare
 * slot.
 */
#include "activities/events/QorvEventManager.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/DrawOrder.h"
#include "pet/character/CharaManager.h"
#include "pet/speech/SerifCanvas.h"
#include "room/Bounds2D.h"
#include "support/GameTest.h"

namespace {

using enum Character::CharaState;

constexpr int StrawHat = 1000, TopHat = 1001, BowTie = 1008, Ribbon = 1011;
constexpr int SummerEvent = 1;

class CharacterTest : public GameTest {
protected:
  CharacterTest() {
    // The floor and the canvas for bubbles must be in place before a character is added and
    // speaks.
    keeper.Setup(Bounds2D::OnFloor(scene, "floor", Vec3(0), {16, 14}));
    keeper.serif = scene.AddChild("canvas").Add<Canvas>().node().AddChild("bubbles").Add<SerifCanvas>();
  }

  /// A newborn, whose slots are hat, glasses, neck and head.
  Character& Add(float x = 0) {
    Character& character =
        *keeper.CreateAndAddWanderCharacter(Mgr::Save().chara().AddNewCharacter(false), true);
    character.node().SetPosition({x, 0, 0});
    return character;
  }

  void Live(float seconds) {
    // Rounded, because a quotient just under a whole number would otherwise lose a step.
    for (int i = 0; i < RoundToInt(seconds / Time::Step); ++i) {
      keeper.OnUpdate();
      Frames(1);
    }
  }

  int openBubbles() const { return static_cast<int>(Scenes::FindAll<SerifWindow>().size()); }

  CharaManager& keeper = scene.AddChild("keeper").Add<CharaManager>();
};

TEST_F(CharacterTest, WalksRestsAndWalksOn) {
  Character& walker = Add();
  walker.SetWalking({0.3f, 0, 0});
  Live(0.1f);
  EXPECT_EQ(walker.animator->stateName(), "hop");
  while (walker.current == Walk) Live(Time::Step);
  const Vec3 restingPlace = walker.node().position();
  EXPECT_NEAR(restingPlace.x, 0.3f, 0.1f);
  Live(3.2f);
  EXPECT_NE(walker.node().position(), restingPlace);
}

TEST_F(CharacterTest, ARunStopsAtTheWallAndTurnsIntoAWalk) {
  Character& runner = Add();
  runner.node().SetPosition({0, 0, 6.5f});
  // The way asked for is far longer than the room is deep, so only the wall can end it.
  runner.SetRunning({0, 0, 100});
  Live(1.4f);
  EXPECT_EQ(runner.node().position().z, runner.area->backWallZ);
  Live(1.2f);
  EXPECT_NE(runner.current, Character::CharaState::Run);
}

TEST_F(CharacterTest, ThePalInFocusIsDrawnOverWhoeverPassesBeforeIt) {
  scene.AddChild("camera").Add<Camera>();
  Character& focused = Add();
  Character& passer = Add();
  focused.node().SetPosition({0, 0, 4});
  passer.node().SetPosition({0.5f, 0, 3});
  const auto isFocusedOnTop = [&] {
    DrawOrder order;
    const std::span<const DrawItem> items = order.Collect();
    const auto place = [&](const Character& character) {
      const Drawable* body = character.mainSpriteRenderer.get();
      const auto found = std::ranges::find(items, body, &DrawItem::drawable);
      EXPECT_NE(found, items.end());
      return found - items.begin();
    };
    // Items are drawn in list order, so the later one covers the earlier.
    return place(focused) > place(passer);
  };
  EXPECT_FALSE(isFocusedOnTop()) << "the nearer one is in front";
  focused.SetInFront(true);
  EXPECT_TRUE(isFocusedOnTop());
  focused.SetInFront(false);
  EXPECT_FALSE(isFocusedOnTop());
}

TEST_F(CharacterTest, TalkAndHasteNeverUnseatIt) {
  Character& sitter = Add();
  // Running, greeting and the coin line all leave a sitting character seated. Only EscapeSelf gets
  // it to its feet.
  sitter.SetSit();
  sitter.SetRunning({5, 0, 0});
  sitter.WelcomeTalk("Hello");
  Live(5);
  sitter.PlayCoinAnimation({});
  Live(3);
  EXPECT_EQ(sitter.current, Sit);
  sitter.EscapeSelf(scene);
  EXPECT_EQ(sitter.current, Walk);
}

TEST_F(CharacterTest, TouchingStartsAMeetingUnlessOneCarriesABubble) {
  // -1 stands for a pair in which neither carries a bubble.
  for (const int carrier : {-1, 0, 1}) {
    keeper.RemoveAllCharacters();
    Frames(1);
    const std::array pair = {&Add(0), &Add(1)};
    for (Character* each : pair) {
      each->data->EatVorla(101);
      each->ResetRunning();
    }
    if (carrier >= 0) pair[carrier]->hasIcon = true;
    Frames(1);
    // Both leave Stay when they meet. One bubble is enough to keep both out of the meeting.
    for (const Character* each : pair) EXPECT_EQ(each->current == Stay, carrier >= 0) << carrier;
  }
}

TEST_F(CharacterTest, ATalkLeavesNobodyStandingHoweverItEnds) {
  // The talk runs out by itself, all meetings are stopped, or the asker is removed in the middle
  // of it. The partner must be freed in each case.
  const std::function<void(Character&)> endings[] = {
      [&](Character&) { Seconds(1.5f); }, [&](Character&) { keeper.StopAllMeetEvent(); },
      [&](Character& asker) { keeper.RemoveWanderCharacter(asker.data->idx); }};
  Character& partner = Add(5);
  partner.data->EatVorla(101);
  for (float x = 0; const auto& end : endings) {
    // Each asker stands five further to the left, at -5, -10 and -15, away from those before it.
    Character& asker = Add(x -= 5);
    asker.TakeFreeTalk(partner);
    Seconds(1.8f);
    EXPECT_EQ(partner.current, Talk);
    end(asker);
    Seconds(0.6f);
    EXPECT_EQ(partner.current, Stay);
    EXPECT_EQ(openBubbles(), 0);
  }
}

TEST_F(CharacterTest, ACoinLineCutShortStillFreesItsBubble) {
  Character& carrier = Add();
  int completions = 0;
  carrier.hasIcon = true;
  carrier.PlayCoinAnimation([&] { ++completions; });
  carrier.StopMeetEvent();
  Seconds(3);
  // The cut-off line still completes, and exactly once: a missing call would leave hasIcon set and
  // keep the character out of meetings.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(carrier.hasIcon);
}

TEST_F(CharacterTest, WhoeverIsOnAnErrandIsNeitherSeenNorHeard) {
  Character &away = Add(-5), &home = Add(5);
  Mgr::Save().play().shopping.characterIndex = away.data->idx;
  // Switching all on again must pass over the one on the errand.
  keeper.SetAllInActive();
  keeper.SetAllActive();
  EXPECT_FALSE(away.node().isActive());
  EXPECT_EQ(keeper.ChooseTalkableCharacterRandomly().get(), &home);
  home.SetTalking();
  // Home is already talking and the other is away, so nobody is left to choose.
  EXPECT_FALSE(keeper.ChooseTalkableCharacterRandomly());
  EXPECT_FALSE(keeper.RemoveWanderCharacter(99));
}

TEST_F(CharacterTest, AccessoriesTakeTheFirstFreeSlotThatSuits) {
  Character& model = Add();
  for (const int giftId : {BowTie, Ribbon, StrawHat}) EXPECT_TRUE(model.AttachAccessory(giftId));
  // The straw hat fills the only hat slot, and a second hat does not push it out.
  EXPECT_FALSE(model.AttachAccessory(TopHat));
  EXPECT_EQ(model.tryingAccInfo->loc2accId, (std::vector{StrawHat, -1, BowTie, Ribbon}));
}

TEST_F(CharacterTest, ARememberedOutfitComesBackOnlyWhileItFits) {
  const auto record = Add().data;
  record->AddAccessory(Ribbon);
  record->acc = std::make_shared<TryingAccessoryInfo>(4);
  record->acc->loc2accId[0] = TopHat;
  const auto dressed = keeper.CreateAndAddWanderCharacter(record, true);
  EXPECT_EQ(dressed->attachedAccessories[0]->giftId, TopHat);
  dressed->RemoveAllAccessories();
  // Undressing clears the remembered outfit too, since both share the record.
  EXPECT_FALSE(record->acc->HasAcc(0));

  // One entry does not fit four slots, so this outfit is dropped. The ribbon the character owns is
  // put on instead, in the neck slot, which is the first free one that suits it.
  record->acc->loc2accId = {TopHat};
  const auto redressed = keeper.CreateAndAddWanderCharacter(record, true);
  EXPECT_EQ(redressed->tryingAccInfo->loc2accId, (std::vector{-1, -1, Ribbon, -1}));
}

TEST_F(CharacterTest, DressingUpLeavesASlotBareOneTimeInThree) {
  Character& model = Add();
  model.AddAccessory(StrawHat);
  int bare = 0;
  for (int i = 0; i < 900; ++i) {
    model.RemoveAllAccessories();
    model.AttachAccessoryRandomly(true, false);
    bare += !model.HasAcc(0);
  }
  // A third of 900 is 300, with a standard deviation of about 14, so a margin of 60 hardly ever
  // fails by chance.
  EXPECT_NEAR(bare, 300, 60);
}

TEST_F(CharacterTest, TheSeasonOfTheHeldEventIsTenTimesAsLikely) {
  Mgr::Event().eventHoldInfoTable.rows = {{.eventId = SummerEvent}};
  Mgr::Event().CheckCurrentEvent(Clock::Now());
  // The lowest rank at which events are open to the player.
  Mgr::Save().play().rankData.qorvRank = QorvEventManager::MinRank;
  Character& model = Add();
  for (const int hat : {StrawHat, TopHat}) model.AddAccessory(hat);
  int straw = 0;
  for (int i = 0; i < 550; ++i) {
    model.RemoveAllAccessories();
    model.AttachAccessoryRandomly(false, true);
    straw += model.tryingAccInfo->Get(0) == StrawHat;
  }
  // At ten to one the straw hat comes up in 10 of 11 draws, which is 500 of 550.
  EXPECT_NEAR(straw, 500, 35);
}

}  // namespace
