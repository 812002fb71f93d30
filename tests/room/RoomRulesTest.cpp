/*
 * Checks room rules that need no running game: the element pool, the wall and floor tiles, random
 * spots, the ticket lottery and the conditions for boxes and gold hearts. The lottery and the gold
 * hearts take their random draw as an argument, so their cases are exact.
 */
#include "core/save/data/CharaData.h"
#include "engine/draw/Bitmap.h"
#include "room/Bounds2D.h"
#include "room/RoomBack.h"
#include "room/heart/TutorialGold.h"
#include "room/present/BoxRules.h"
#include "room/world/ElemObjectPool.h"
#include "support/EngineTest.h"

using RoomRules = EngineTest;

TEST_F(RoomRules, APoolGoesRoundAndReusesTheNewestOnlyByForce) {
  ElemObjectPool& pool = ElemObjectPool::Of<PoolElement>(scene, "e", 3);
  const auto rent = [&](bool isForced) {
    const Handle<PoolElement> element = pool.Rent(isForced);
    return element ? element->node().name : "none";
  };
  // Renting starts at e1 and wraps round to e0. With all three out, a plain rent gets nothing,
  // while a forced one hands out e0 again, the newest, and the count stays at 3.
  EXPECT_EQ(rent(false), "e1");
  EXPECT_EQ(rent(false), "e2");
  EXPECT_EQ(rent(false), "e0");
  EXPECT_EQ(rent(false), "none");
  EXPECT_EQ(rent(true), "e0");
  EXPECT_EQ(pool.rentSize(), 3);

  scene.Find("e2")->Get<PoolElement>()->Return();
  // Returning the same element twice counts once: the size goes from 3 to 2, not to 1.
  scene.Find("e2")->Get<PoolElement>()->Return();
  EXPECT_EQ(pool.rentSize(), 2);
  EXPECT_EQ(rent(false), "e2");
}

TEST_F(RoomRules, TilesKeepTheirSeamOnASideWall) {
  RoomBack& back = scene.Add<RoomBack>();
  const Sprite tile = Sprite::FromBitmap(Bitmap(160, 160));
  back.SetBasicFloorSprite(tile);
  back.SetWallSprite(tile);
  EXPECT_EQ(back.basicFloor->size.x, 38);
  EXPECT_EQ(back.basicFloor->node().position().x, 0.75f);
  EXPECT_EQ(back.basicWall->node().position().x, -0.75f);

  // Passing a second sprite switches from the basic wall to the full-screen one, which has a right
  // wall of its own.
  back.SetWallSprite(tile, tile);
  EXPECT_FALSE(back.basicWall->node().isActive());
  EXPECT_TRUE(back.fullScreenWall->node().isActive());
  EXPECT_EQ(back.fullScreenRightWall->size.x, 10);
  EXPECT_EQ(back.fullScreenRightWall->node().position().x, 13.25f);
}

TEST_F(RoomRules, ARandomSpotLeavesRoomForTheObstacle) {
  const Bounds2D& area = Bounds2D::OnFloor(scene, "area", {1, 0, 2}, {10, 4});
  const Bounds2D& deep = Bounds2D::OnFloor(scene, "deep", Vec3(0), {8, 6});
  for (int i = 0; i < 50; ++i) {
    const Vec3 spot = area.RandomVector(deep);
    // Along x the area is 10 wide and the obstacle 8, which leaves 1 on either side of the centre,
    // so x runs from 0 to 2. Along z the obstacle's 6 exceeds the area's 4, so the spot stays at
    // the centre, 2.
    EXPECT_NEAR(spot.x, 1, 1);
    EXPECT_EQ(spot.z, 2);
  }
}

TEST_F(RoomRules, TheTicketLottery) {
  using enum ItemType;
  // Upper bounds belong to their own prize: 0.05 still gives five tickets and 0.051 already the
  // next prize, just as 0.3 and 0.31 differ.
  const std::pair<float, TicketPrize> cases[] = {{0.02f, {RelotteryTicketHook, 1}},
                                                 {0.05f, {RelotteryTicket, 5}},
                                                 {0.051f, {RelotteryTicketLove, 1}},
                                                 {0.3f, {RelotteryTicketCool, 1}},
                                                 {0.31f, {RelotteryTicket, 2}}};
  for (const auto& [draw, prize] : cases) EXPECT_EQ(ChooseTicketPrizes(draw, 2), std::vector{prize}) << draw;

  const std::vector<TicketPrize> jackpot = ChooseTicketPrizes(0.01f, 2);
  EXPECT_EQ(jackpot.size(), 5u);
  EXPECT_EQ(std::ranges::count(jackpot, RelotteryTicket, &TicketPrize::item), 0);
}

TEST_F(RoomRules, BoxesWaitUntilTheSecondPetIsHalfGrown) {
  CharaData chara;
  chara.AddNewCharacter(true)->SetPhase(4);
  EXPECT_FALSE(HasRaisedPastFirstPet(chara));
  chara.AddNewCharacter(true)->SetPhase(1);
  EXPECT_FALSE(HasRaisedPastFirstPet(chara));
  chara.mainCharaData()->SetPhase(2);
  EXPECT_TRUE(HasRaisedPastFirstPet(chara));
  // A third pet that has only just arrived does not undo the condition.
  chara.AddNewCharacter(true);
  EXPECT_TRUE(HasRaisedPastFirstPet(chara));
}

TEST_F(RoomRules, ANewcomerGetsExactlyFourGoldHearts) {
  using enum Phase;
  // The steps share one FlagData, so their order matters. The first Yosho2 step wins even with a
  // draw of 1, and a later draw wins at 0.1 but not at 0.2. Once a phase has given its hearts, a
  // draw that won before fails, as the repeated 0.4 and 0.6 show.
  const std::tuple<Phase, float, bool> steps[] = {
      {Yosho1, 0, false},   {Yosho2, 1, true},      {Yosho2, 0.2f, false}, {Yosho2, 0.1f, true},
      {Yosho2, 1, false},   {Shishun, 0.3f, false}, {Shishun, 0.4f, true}, {Shishun, 0.4f, false},
      {Kessan, 0.6f, true}, {Kessan, 0.6f, false}};
  FlagData flags;
  for (const auto& [phase, draw, isGold] : steps)
    EXPECT_EQ(TakeTutorialGold(flags, phase, draw), isGold) << EnumName(phase) << draw;
}
