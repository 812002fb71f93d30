/*
 * Builds a present's body and picture and squashes it every three seconds. It does not remove
 * itself: its manager reads `destroyTimer` and destroys the node.
 */
#include "room/present/FallingObject.h"

#include "engine/tween/Tweener.h"
#include "room/RoomGeometry.h"

namespace {

constexpr Vec3 BoxSize{1.9f, 1.9f, 1.4f};
constexpr float PictureWidth = 2.3f;

}  // namespace

void FallingObject::OnCreated() {
  BuildBody(BoxSize, {0, BoxSize.y / 2, 0}, RoomGeometry::ObjectOrder);
  mainSprite = root->AddChild("picture").Add<SpriteRenderer>();
  UpdateMainSprite(_picture);
  Setup();
  StartRoutine(Fidget());
}

void FallingObject::UpdateMainSprite(const Sprite& sprite) {
  mainSprite->sprite = sprite;
  const Rect bounds = mainSprite->localBounds();
  // A picture without width would make the scale a division by zero.
  if (bounds.width() <= 0) return;
  const float scale = PictureWidth / bounds.width();
  mainSprite->node().SetLocalScale(scale);
  // Centres the picture sideways and sets its lower edge 0.35 below the origin. A picture 4.6 wide
  // is scaled by 0.5.
  mainSprite->node().SetLocalPosition({-bounds.center().x * scale, -bounds.min.y * scale - BoxSize.z / 4, 0});
}

Routine<> FallingObject::Fidget() {
  while (true) {
    co_await WaitSeconds(3);
    Squash(-0.14f);
  }
}
