#include "drive/Stage.h"

#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "pet/character/CharaManager.h"
#include "pet/character/Character.h"
#include "room/RoomTest.h"

using testing::HasSubstr;

namespace {

constexpr int Sofa = 0, Bookcase = 20;

class StageTest : public RoomTest {
protected:
  /// Nearer the camera by `steps`, and beside by `aside`.
  Vec3 Before(Vec3 place, float steps, float aside = 0) const {
    const Camera& camera = *main.mainCam;
    return place - camera.forward() * steps + camera.node().rotation() * Vec3(aside, 0, 0);
  }

  /// What a touch at the point meets first, of pals and room objects.
  Node* FirstAt(Vec2 point) const {
    const Camera& camera = *main.mainCam;
    std::optional<CastHit> nearest;
    for (const Layer layer : {Layer::Character, Layer::WorldObject}) {
      const auto hit = Physics::Raycast(camera.ScreenToWorld(point), camera.forward(), layer);
      if (hit && hit->collider->shape() != Collider::Shape::Plane &&
          (!nearest || hit->distance < nearest->distance))
        nearest = hit;
    }
    return nearest ? &nearest->collider->node() : nullptr;
  }

  Handle<Character> Pal(bool isPet, Vec3 place) {
    const Handle<Character> pal = room.chara->CreateAndAddWanderCharacter(
        isPet ? save.chara().mainCharaData() : save.chara().AddNewCharacter(false), false);
    Frames(1);  // Which names its touch area.
    pal->node().SetPosition(place);
    return pal;
  }
};

/// A pal or a room object with another in front of its middle is touched where it shows; hidden wholly, it
/// cannot be touched, and the script hears what stands in front.
TEST_F(StageTest, ARoomObjectIsTouchedWhereItShowsOrNamesWhatHidesIt) {
  const Vec3 middle{0, 0, 10};
  const Handle<Character> pet = Pal(true, middle);
  const std::optional<Stage::Spot> alone = Stage::Locate("pet");
  ASSERT_TRUE(alone && alone->isReachable()) << (alone ? alone->obstacle : "");

  const Handle<Character> pal = Pal(false, Before(middle, 2, 0.3f));
  const std::optional<Stage::Spot> partly = Stage::Locate("pet");
  ASSERT_TRUE(partly && partly->isReachable()) << (partly ? partly->obstacle : "");
  EXPECT_NE(partly->point, alone->point);
  ASSERT_TRUE(FirstAt(partly->point));
  EXPECT_TRUE(FirstAt(partly->point)->IsInside(pet->node()));
  ASSERT_TRUE(FirstAt(alone->point));
  EXPECT_TRUE(FirstAt(alone->point)->IsInside(pal->node()));

  Furniture& bookcase = Place(Bookcase, Before(middle, 4));
  bookcase.FreezeAll();
  Frames(1);  // Which lets physics see it; the pals are put back where they were.
  pet->node().SetPosition(middle);
  pal->node().SetPosition(Before(middle, 2, 0.3f));
  const std::optional<Stage::Spot> hidden = Stage::Locate("pet");
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->isReachable());
  EXPECT_THAT(hidden->obstacle, HasSubstr(bookcase.node().path() + " stands in front of it"));

  // A pal before the middle of a sofa: the sofa is touched beside it.
  Furniture& sofa = Place(Sofa, {0, 0, 30});
  sofa.FreezeAll();
  Frames(1);
  const Vec2 sofaMiddle = Stage::Locate(sofa.node()).point;
  pal->node().SetPosition(Before(sofa.node().position(), 6));
  ASSERT_TRUE(FirstAt(sofaMiddle) && FirstAt(sofaMiddle)->IsInside(pal->node()));
  const Stage::Spot beside = Stage::Locate(sofa.node());
  ASSERT_TRUE(beside.isReachable()) << beside.obstacle;
  EXPECT_NE(beside.point, sofaMiddle);
  ASSERT_TRUE(FirstAt(beside.point));
  EXPECT_TRUE(FirstAt(beside.point)->IsInside(sofa.node()) || FirstAt(beside.point) == &sofa.node());
}

}  // namespace
