/*
 * Assembles the room in three steps that build on each other. OnCreated makes the child nodes and
 * keeps handles to their components, Setup gives the side walls, areas and box managers their
 * width, and Furnish fills in a saved layout. The two areas are created with no width, so they are
 * of no use until Setup has run.
 */
#include "room/Room.h"

#include "core/defines/DefineManager.h"
#include "core/util/NodeExtensions.h"
#include "pet/character/CharaManager.h"

using namespace RoomGeometry;

namespace {

/// Enough for the widest window at the farthest zoom.
constexpr float BackdropMargin = 72;
/// Wall pieces hang between the skirting board and the header.
constexpr float WallBottom = 0.5f, WallTop = 11.5f;

// An id that is unknown, or that belongs to a piece of another type, gives the fallback: a floor's
// id saved as the wall shows the default wall.
const FurnitureInfo& Covering(int id, FurnitureType type, const FurnitureInfo& fallback) {
  const FurnitureInfo* info = Defines().furniture.GetInfo(id);
  return info && info->type == type ? *info : fallback;
}

}  // namespace

void Room::OnCreated() {
  background = node().AddChild("background").Add<RoomBack>();
  // Set before a picture is shown, since RoomBack reads it when it sizes the tiles.
  background->marginWidth = BackdropMargin;
  floorBounds = Bounds2D::OnFloor(node(), "floorArea", {0, 0, (WallZ + FrontZ) / 2}, {0, WallZ - FrontZ});
  // From 0.5 to 11.5 this comes to a height of 11 around y = 6.
  wallBounds =
      Bounds2D::OnWall(node(), "wallArea", {0, (WallTop + WallBottom) / 2, WallZ}, {0, WallTop - WallBottom});
  layout = node().AddChild("placedFurniture").Add<FurnitureLayout>();
  chara = node().AddChild("characters").Add<CharaManager>();
  fallingObjectManager = node().AddChild("heartBoxes").Add<HeartBoxManager>();
  eventBoxManager = node().AddChild("eventBoxes").Add<EventBoxManager>();
  coinBoxManager = node().AddChild("coinBoxes").Add<CoinBoxManager>();
  reDrawTicketBoxManager = node().AddChild("ticketBoxes").Add<ReDrawTicketBoxManager>();
}

void Room::Setup() {
  halfWidth = HalfWidth;
  SetWorldX(background->rightSideWall->node(), halfWidth);
  SetWorldX(background->leftSideWall->node(), -halfWidth);
  for (FallingObjectManager* boxes : boxManagers()) boxes->Setup(*main, halfWidth);
  // Both areas become 16.5 wide, and must be so before the characters are handed the floor.
  floorBounds->width = wallBounds->width = 2 * halfWidth;
  chara->Setup(*floorBounds);
}

void Room::Furnish(const LayoutData& saved) {
  const FurnitureDefines& furniture = Defines().furniture;
  layout->Setup();
  for (const LayoutInfo& info : saved.infos) {
    if (const auto model = furniture.GetTemplate(info.furnitureId()))
      layout->InstantiateAndAddFurniture(*model, info).FreezeAll();
  }
  const FurnitureInfo& wall = Covering(saved.wallId(), FurnitureType::WallPaper, *furniture.defaultWall());
  const FurnitureInfo& floor =
      Covering(saved.floorId(), FurnitureType::FloorPaper, *furniture.defaultFloor());
  background->SetWallSprite(wall.mainSprite, wall.fullscreenSprite);
  background->SetBasicFloorSprite(floor.mainSprite, floor.fullscreenSprite);
}
