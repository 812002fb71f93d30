/*
 * Builds a boxed body with its shadow and its camera-facing root, and keeps the shadow on what
 * lies below. BuildBody has to run before Setup, which remembers the shadow's place and the frozen
 * axes; after that OnLateFrame drives the shadow.
 */
#include "room/world/WorldObject.h"

#include "core/util/NodeExtensions.h"
#include "engine/draw/SortingGroup.h"
#include "engine/kit/Theme.h"
#include "engine/tween/Tweener.h"
#include "room/RoomGeometry.h"

void WorldObject::BuildBody(Vec3 boxSize, Vec3 boxCenter, int sortingOrder) {
  node().SetLayer(Layer::WorldObject);
  boxCollider = node().Add<BoxCollider>(boxSize, boxCenter);
  rigidbody = node().Add<Rigidbody>();
  _fade = node().Add<FadeGroup>();
  node().Add<SortingGroup>(SortingLayer::Object, sortingOrder);

  shadow = node().AddChild("shadow").Add<SpriteRenderer>("room/footprint", SortingLayer::Default, -1);
  shadow->node().SetRotation(FromEuler({90, 0, 0}));
  // Lying flat, the sprite's height runs along z. A 2 by 1 footprint gets a shadow of 2.6 by 1.6,
  // whatever the size of the sprite.
  shadow->node().SetLocalScale(Vec3((Vec2(boxSize.x, boxSize.z) + 0.6f) / shadow->sprite.worldSize(), 1));
  SetShadowColor(Theme::Ink.WithAlpha(0.18f));
  root = RoomGeometry::AddFacingChild(node(), "Root");

  Listen(boxCollider->onContact, [this](const Contact& contact) {
    if (contact.normal.y > 0 && contact.other->shape() != Collider::Shape::Sphere) Squash(0.12f);
  });
}

void WorldObject::Setup() {
  _shadowLocalPosition = shadow->node().localPosition();
  _constraints = rigidbody->frozen;
}

std::optional<CastHit> WorldObject::CastDown(Vec3 from) const {
  return Physics::BoxCastDown(from, Vec2(boxCollider->size.x, boxCollider->size.z) / 2.0f,
                              Layer::WorldObject);
}

void WorldObject::OnLateFrame() {
  // Once more on the frame it comes to rest, or the shadow would sink by the last step.
  const bool isMoving = CheckUpdateShadow();
  // The exchange has to stand first: after the || it would be skipped while moving, and the last
  // frame's state would be lost.
  if (std::exchange(_wasMoving, isMoving) || isMoving) {
    if (hasShadow) UpdateShadow();
  }
}

void WorldObject::UpdateShadow() {
  // A cast passes through what it starts in, so it never finds this object.
  const std::optional<CastHit> hit = CastToFloorFromSelf();
  // Puts x and z back too; then the height alone is set, 0 when nothing is hit.
  shadow->node().SetLocalPosition(_shadowLocalPosition);
  SetWorldY(shadow->node(), hit ? hit->point.y : 0);
}

void WorldObject::SetShadowOn(bool isOn) {
  hasShadow = isOn;
  shadow->SetEnabled(isOn);
}

void WorldObject::FadeTo(float alpha) {
  Tweens::Kill(*_fade);
  tween().Fade(*_fade, alpha, 0.25f);
}

void WorldObject::Squash(float amount) {
  _squash.Kill();
  // A depth of 0.12 gives 1.072 wide and 0.88 high; at depth 0 both are 1 again.
  const auto squash = [this](float depth) { root->SetLocalScale({1 + depth * 0.6f, 1 - depth, 1}); };
  _squash = tween().Value(amount, 0.0f, 0.7f, squash).SetEase(Ease::OutElastic);
}
