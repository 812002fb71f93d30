/*
 * Places real furniture from the game's definitions in a room and handles it as a player would.
 * FurnitureArrangement is the hand: a piece is selected, moved to a finger position and ended,
 * after which it needs time to fall before its place is read. Other tests tap pieces directly or
 * let characters walk to them. Expected places follow from the room's half width of 8.25, its back
 * wall at z = 7 and the sizes of the pieces.
 */
#include <set>

#include "RoomTest.h"
#include "pet/character/CharaManager.h"
#include "room/furniture/Chair.h"
#include "room/furniture/FurnitureTV.h"
#include "room/layout/FurnitureArrangement.h"

namespace {

// These are template ids in the furniture definitions, so they must change along with that data.
constexpr int Sofa = 0, TeaTable = 1, Rug = 2, Window = 4, Television = 7, Pudding = 16, Bookcase = 20,
              Radio = 9, Gramophone = 29;

class FurnitureTest : public RoomTest {
protected:
  FurnitureTest() { hand.Setup(*main.mainCam, room); }

  // Going through the screen gives the world point of a finger that covers this spot, which need
  // not be the spot itself.
  Vec3 FingerOver(Vec3 world) const { return main.mainCam->ScreenToWorld(OnScreen(world)); }

  /// Picks the piece up and holds it over that spot of the floor.
  void Carry(Furniture& piece, float x, float z) {
    hand.OnSelected(piece);
    // Aiming at the carrying height instead of the floor brings the lifted piece out over x and z;
    // a finger over the floor point would be off because of the camera's slant.
    hand.Moved(FingerOver({x, hand.moveingHeight, z}));
  }

  void Drop() {
    hand.Ended();
    Seconds(1.5f);
  }

  FurnitureArrangement& hand = scene.AddChild("hand").Add<FurnitureArrangement>();
};

// Returns a result rather than a bool so that a failure prints where the thing really is. The
// tolerance of 0.02 absorbs what physics leaves over.
testing::AssertionResult IsAt(const Component& thing, Vec3 place) {
  const Vec3 at = thing.node().position();
  if (glm::distance(at, place) < 0.02f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is at " << at.x << ", " << at.y << ", " << at.z;
}

}  // namespace

TEST_F(FurnitureTest, EveryPieceCanBeBuiltPickedAndTapped) {
  for (const FurnitureTemplate& model : Defines().furniture.furnitureTemplates) {
    Furniture& piece = Place(model.id, Vec3(0));
    EXPECT_EQ(hand.CheckFurnitureTap(FingerOver(piece.centerAsWorldPos())), Handle(piece)) << model.name;
    // Two taps take pieces that switch on and off through both states.
    for (int tap = 0; tap < 2; ++tap) piece.OnTapped(main);
    Frames(3);
    EXPECT_TRUE(room.layout->RemoveFurniture(piece));
    // A piece already removed is no longer in the layout, so the second call reports false.
    EXPECT_FALSE(room.layout->RemoveFurniture(piece));
  }
}

TEST_F(FurnitureTest, EveryBehaviourIsOnAPieceThatRankOrAMissionBringsToTheShop) {
  std::set<FurnitureComponentClass> components;
  std::set<FurnitureBehaviourClass> behaviours;
  for (const FurnitureTemplate& model : Defines().furniture.furnitureTemplates) {
    const FurnitureInfo* row = Defines().furniture.GetInfo(model.id);
    // A template may have no info row, and hidden rows do not count, so a behaviour found only on
    // such pieces fails the test.
    const bool isReached =
        row && (row->unlockType == UnlockType::QorvRank || row->unlockType == UnlockType::Mission);
    if (!isReached || row->isHidden) continue;
    for (const auto& each : model.components) components.insert(each.class_);
    for (const auto& each : model.behaviours) behaviours.insert(each.class_);
  }
  // Comparing with the enum's size means that a new class also needs a piece through which players
  // can reach it.
  EXPECT_EQ(components.size(), std::size(EnumEntries<FurnitureComponentClass>));
  EXPECT_EQ(behaviours.size(), std::size(EnumEntries<FurnitureBehaviourClass>));
}

TEST_F(FurnitureTest, APieceLandsOnWhatIsUnderItAndFallsWhenThatGoes) {
  Furniture& table = Place(TeaTable, {2, 0, 1});
  Furniture& pudding = Place(Pudding, {-4, 0, 0});
  Carry(pudding, 2, 1);
  // Held over the table, the pudding floats 0.5 above the top at 1.7, where it lands once
  // released.
  EXPECT_TRUE(IsAt(pudding, {2, 2.2f, 1}));
  Drop();
  EXPECT_TRUE(IsAt(pudding, {2, 1.7f, 1}));
  room.layout->RemoveFurniture(table);
  Seconds(1.5f);
  EXPECT_TRUE(IsAt(pudding, {2, 0, 1}));
}

TEST_F(FurnitureTest, ARugSlidesUnderEverything) {
  Furniture& table = Place(TeaTable, {0, 0, 0});
  Furniture& rug = Place(Rug, {0, 2, 0});
  Carry(rug, 1, 1);
  Drop();
  // The rug ends at height 0 although the table stands over it, and the table is not lifted.
  EXPECT_TRUE(IsAt(rug, {1, 0, 1}));
  EXPECT_TRUE(IsAt(table, {0, 0, 0}));
}

TEST_F(FurnitureTest, APieceReleasedTooHighGoesBack) {
  Place(Bookcase, {0, 0, 0});
  // The second bookcase stands on the first, which makes a stack too high to put anything on.
  Place(Bookcase, {0, 5.48f, 0});
  Furniture& pudding = Place(Pudding, {-5, 0, -3});
  Carry(pudding, 0, 0);
  EXPECT_TRUE(hand.isHeightError());
  Drop();
  EXPECT_TRUE(IsAt(pudding, {-5, 0, -3}));
}

TEST_F(FurnitureTest, PiecesStayInsideTheRoom) {
  Furniture& table = Place(TeaTable, Vec3(0));
  Carry(table, -30, 30);
  Drop();
  // The table is 3.25 wide and 2.3 deep, so its middle stops half of that short of the walls, at x
  // = -6.625 and z = 5.85.
  EXPECT_TRUE(IsAt(table, {-8.25f + 3.25f / 2, 0, 7 - 2.3f / 2}));

  Furniture& window = Place(Window, {0, 6, 7});
  hand.OnSelected(window);
  hand.Moved(FingerOver({2, 5, 7}));
  EXPECT_TRUE(IsAt(window, {2, 5, 7}));
  hand.Moved(FingerOver({30, 30, 7}));
  Drop();
  // Wall pieces are held in by height as well: a window 5.12 wide and 4.76 high stops at x = 5.69
  // and 2.38 below the top of the wall.
  EXPECT_TRUE(IsAt(window, {8.25f - 5.12f / 2, room.wallBounds->top() - 4.76f / 2, 7}));
}

TEST_F(FurnitureTest, OfTwoOverlappingWallPiecesTheOneInFrontIsPicked) {
  Place(Window, {0, 5, 7});
  Furniture& higher = Place(Window, {1, 6, 7});
  // The point lies inside both windows, so the order decides, and the one placed later is in
  // front.
  EXPECT_EQ(hand.CheckFurnitureTap(FingerOver({0.5f, 5.5f, 7})), Handle(higher));
}

TEST_F(FurnitureTest, OnlyAFingerLiftedOnTheMarkedPiecePutsItAway) {
  Furniture& sofa = Place(Sofa, {-4, 0, 0});
  Place(TeaTable, {4, 0, 0});
  const auto endAt = [&](std::optional<Vec3> point) {
    // Each try marks the sofa afresh, since ending the gesture finishes the one before.
    hand.OnSelectedDelete(sofa);
    return hand.OnDeleteEnded(point);
  };
  EXPECT_FALSE(endAt(FingerOver({4, 1, 0})));
  EXPECT_FALSE(endAt(std::nullopt));
  EXPECT_EQ(endAt(FingerOver({-4, 2, 0})), Handle(sofa)) << "the backrest counts";
}

TEST_F(FurnitureTest, SavingAgainAndAgainMovesNothingAndUnknownPiecesAreSkipped) {
  LayoutData saved;
  // The windows overlap closely at uneven positions, so any snapping or pushing apart on load
  // would show.
  for (int i = 0; i < 40; ++i) saved.infos.emplace_back(Window, Vec3(0.131f * i, 5.07f, 7));
  const std::vector<LayoutInfo> known = saved.infos;
  saved.infos.emplace_back(777);
  for (int visit = 0; visit < 3; ++visit) {
    room.Furnish(saved);
    room.layout->ResetFreezeAll();
    Frames(2);
    // Each visit loads what the last one saved, so even a small drift would add up. Id 777 has no
    // template and drops out on the first visit.
    saved.infos = room.layout->CreateCurrentLayoutInfoList();
  }
  EXPECT_EQ(saved.infos, known);
}

TEST_F(FurnitureTest, AQuickSecondTapLeavesOneChannelShowing) {
  auto& tv = dynamic_cast<FurnitureTV&>(Place(Television, Vec3(0)));
  // The taps come with no frame between them, so each arrives while the change started by the one
  // before may still be running.
  for (int tap = 0; tap < 3; ++tap) EXPECT_FALSE(tv.OnTapped(main));
  Seconds(1);
  const auto& channels = Defines().furniture.FindFurnitureTemplate(Television)->television->channels;
  for (int i = 0; i < std::ssize(channels); ++i)
    EXPECT_EQ(tv.root->Find(channels[i])->isActive(), i == tv.currentChannelIndex());
  EXPECT_TRUE(tv.isOn());
}

TEST_F(FurnitureTest, TheNewestMusicPiecePlaysUntilItIsPutAway) {
  Place(Radio, {-3, 0, 0});
  Furniture& gramophone = Place(Gramophone, {3, 0, 0});
  EXPECT_EQ(Mgr::Audio().musicSource->clip.name(), "music/gramophone");
  // Putting away the newer piece hands the music back to the radio, which is still in the room.
  room.layout->RemoveFurniture(gramophone);
  Frames(1);
  EXPECT_EQ(Mgr::Audio().musicSource->clip.name(), "music/radio");
}

TEST_F(FurnitureTest, AChairSeatsOneGraduateAndLetsGoWhenEitherIsPutAway) {
  // At z = 20 the sofa is well outside the room, away from where characters wander.
  Furniture& sofa = Place(Sofa, {0, 0, 20});
  sofa.FreezeAll();
  Chair& chair = *sofa.node().Get<Chair>();
  const auto offerSeat = [&](bool isPet) {
    const Handle<Character> character =
        room.chara->CreateAndAddWanderCharacter(save.chara().AddNewCharacter(isPet), false);
    // The chair may turn a character down on one try, so it is asked up to thirty times before a
    // refusal counts.
    for (int i = 0; i < 30 && !chair.OnCharacterEnter(*character); ++i) {
    }
    return character;
  };
  using enum Character::CharaState;
  EXPECT_NE(offerSeat(true)->current, Sit);
  const Handle<Character> boxed = offerSeat(false);
  Seconds(0.5f);
  // This one leaves half a second after being seated; the chair must free itself for the next
  // sitter.
  room.chara->RemoveWanderCharacter(boxed->data->idx);
  Frames(2);
  const Handle<Character> sitter = offerSeat(false);
  EXPECT_NE(offerSeat(false)->current, Sit);
  Seconds(2);
  EXPECT_EQ(sitter->current, Sit);
  EXPECT_TRUE(IsAt(*sitter, {0, 1.04f, 19.8f}));

  room.layout->RemoveAllFurnitures();
  Frames(2);
  EXPECT_NE(sitter->current, Sit);
  // The seat was at height 1.04, so losing it must also put the character back on the floor.
  EXPECT_EQ(sitter->node().position().y, 0);
}

TEST_F(FurnitureTest, WalkersCrossRugsAndFindChairs) {
  Place(Rug, {-3, 0, 0}).FreezeAll();
  Place(Sofa, {5, 0, 0}).FreezeAll();
  room.layout->SeTappable(false);
  const Handle<Character> walker =
      room.chara->CreateAndAddWanderCharacter(save.chara().AddNewCharacter(false), false);
  const auto walk = [&](Vec3 from, Vec3 to) {
    walker->node().SetPosition(from);
    walker->SetWalking(to);
    Seconds(3);
  };
  // The rug lies across this path. An unchanged nextPoint shows that the walker did not turn away
  // from it.
  walk({-3, 0, -6}, {-3, 0, 3});
  EXPECT_EQ(walker->nextPoint, Vec3(-3, 0, 3));
  // Taking a seat is not certain on a single pass, so the walk is repeated until the character
  // sits, twelve times at most.
  for (int i = 0; i < 12 && walker->current != Character::CharaState::Sit; ++i) walk({5, 0, -3}, {5, 0, 0});
  EXPECT_EQ(walker->current, Character::CharaState::Sit);
}
