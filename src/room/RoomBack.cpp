/*
 * Shows floor and wall either as one tiled picture or as a full-screen picture with tiled strips
 * at its sides. OnCreated makes hidden renderers for both ways and the planes around the room;
 * each setter passes its four renderers to Cover, which switches between the ways and sizes the
 * tiles. Cover reads harfWidth and marginWidth when called, so a later change shows only after the
 * sprites are set again.
 */
#include "room/RoomBack.h"

#include "core/util/NodeExtensions.h"

using namespace RoomGeometry;

namespace {

constexpr int FloorOrder = 0, WallOrder = 1;
constexpr float TileHeight = 1500 / Sprite::UnitsPerWorldUnit;

void Tile(SpriteRenderer& renderer, const Sprite& sprite, float baseX, float left, float right) {
  // The sprite has to be in place first, because the size is worked out from its width.
  renderer.sprite = sprite;
  RoomBack::CalcRendererSize(renderer, baseX, left, right);
}

}  // namespace

void RoomBack::OnCreated() {
  basicFloor = AddPicture("floor", FloorOrder, 2);
  fullScreenFloor = AddPicture("floorPicture", FloorOrder, 0);
  fullScreenLeftFloor = AddPicture("leftFloor", FloorOrder, 2);
  fullScreenRightFloor = AddPicture("rightFloor", FloorOrder, 2);
  basicWall = AddPicture("wall", WallOrder, 1);
  fullScreenWall = AddPicture("wallPicture", WallOrder, 0);
  fullScreenLeftWall = AddPicture("leftWall", WallOrder, 1);
  fullScreenRightWall = AddPicture("rightWall", WallOrder, 1);

  AddSide("ground", Vec3(0), {0, 1, 0});
  AddSide("back", {0, 0, WallZ}, {0, 0, -1});
  front = AddSide("front", {0, 0, FrontZ}, {0, 0, 1});
  leftSideWall = AddSide("leftSide", {-harfWidth, 0, 0}, {1, 0, 0});
  rightSideWall = AddSide("rightSide", {harfWidth, 0, 0}, {-1, 0, 0});
  // This normal tilts the plane to y = 11 - z / Sqrt3, the height that GetCeilHeightAt gives:
  // about 7 at the back wall and 15 at the front.
  ceil = AddSide("ceiling", {0, CeilingHeight, 0}, {0, -Sqrt3, -1});
}

/// Every picture starts at the line where wall and floor meet. With no rows it is not tiled.
SpriteRenderer& RoomBack::AddPicture(std::string name, int order, int rows) {
  Node& picture = AddFacingChild(node(), std::move(name));
  picture.SetPosition({0, 0, WallZ});
  picture.SetActive(false);
  auto& renderer = picture.Add<SpriteRenderer>(Sprite(), SortingLayer::Background, order);
  renderer.tiled = rows > 0;
  renderer.size.y = TileHeight * static_cast<float>(rows);
  return renderer;
}

/// The sides stay on the default layer, where no tap or downward cast finds them.
Collider& RoomBack::AddSide(std::string name, Vec3 position, Vec3 inward) {
  Node& side = node().AddChild(std::move(name));
  side.SetPosition(position);
  return side.Add<PlaneCollider>(inward);
}

void RoomBack::SetBasicFloorSprite(const Sprite& sprite, const Sprite& fullscreen) {
  Cover({*basicFloor, *fullScreenFloor, *fullScreenLeftFloor, *fullScreenRightFloor, -HalfWidth}, sprite,
        fullscreen);
}

void RoomBack::SetWallSprite(const Sprite& sprite, const Sprite& fullscreen) {
  Cover({*basicWall, *fullScreenWall, *fullScreenLeftWall, *fullScreenRightWall, HalfWidth}, sprite,
        fullscreen);
}

void RoomBack::Cover(const Surface& surface, const Sprite& sprite, const Sprite& fullscreen) const {
  const bool isFullscreen(fullscreen);
  surface.basic.node().SetActive(!isFullscreen);
  for (SpriteRenderer* part : {&surface.middle, &surface.left, &surface.right})
    part->node().SetActive(isFullscreen);

  const float reach = harfWidth + marginWidth;
  if (!isFullscreen) return Tile(surface.basic, sprite, surface.seamX, -reach, reach);
  surface.middle.sprite = fullscreen;
  // The seam lies on the side wall, so whole tiles run outward from it and none reaches into the
  // room.
  Tile(surface.left, sprite, -harfWidth, -reach, -harfWidth);
  Tile(surface.right, sprite, harfWidth, harfWidth, reach);
}

// Counts whole tiles outward from the seam. With tiles 5 wide, a seam at 8.25 and a span from
// -18.25 to 18.25, two go right and six go left: from -21.75 to 18.25, so 40 wide with the middle
// at -1.75.
void RoomBack::CalcRendererSize(SpriteRenderer& renderer, float baseX, float requiredLeft,
                                float requiredRight) {
  const float tile = renderer.sprite.worldSize().x;
  // A sprite without width would mean dividing by zero, so size and place stay as they are.
  if (tile <= 0) return;
  const float right = baseX + tile * std::ceil((requiredRight - baseX) / tile);
  const float left = baseX - tile * std::ceil((baseX - requiredLeft) / tile);
  renderer.size.x = right - left;
  SetWorldX(renderer.node(), (left + right) / 2);
}
