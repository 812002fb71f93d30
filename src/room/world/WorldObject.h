#pragma once

#include "engine/draw/FadeGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "room/world/WorldTapObject.h"

/// A solid thing in the room: a box that falls and stacks, with a shadow on whatever is below it.
class WorldObject : public WorldTapObject {
public:
  static constexpr float TransparentAlpha = 0.2f;

  /// Faces the camera and holds all its pictures.
  Handle<Node> root;
  Handle<SpriteRenderer> shadow, mainSprite;
  Handle<BoxCollider> boxCollider;
  Handle<Rigidbody> rigidbody;
  bool hasShadow = true;

  virtual std::string ToString() const { return node().name; }
  void Setup() override;

  void FreezeAll() { rigidbody->frozen = Axes::All; }
  /// Back to what was frozen at set-up.
  void ResetFreeze() { rigidbody->frozen = _constraints; }
  void SetPhysics(bool isOn) { rigidbody->isKinematic = !isOn; }

  Vec3 centerAsWorldPos() const { return node().position() + boxCollider->center; }
  Vec3 startPointOfFloorCast() const { return centerAsWorldPos() + Vec3(0, 100, 0); }
  Vec3 startPointOfFloorCastSelf() const { return centerAsWorldPos(); }
  /// The highest object within its footprint; the bare floor is no hit.
  std::optional<CastHit> CastToFloor() const { return CastDown(startPointOfFloorCast()); }
  /// The same, were it to stand at `place`.
  std::optional<CastHit> CastToFloor(Vec3 place) const {
    return CastDown(startPointOfFloorCast() + place - node().position());
  }
  std::optional<CastHit> CastToFloorFromSelf() const { return CastDown(startPointOfFloorCastSelf()); }

  void UpdateShadow();
  void SetShadowColor(Color color) { shadow->SetColor(color); }
  void SetShadowOn(bool isOn);
  /// Whether the shadow may be out of place.
  virtual bool CheckUpdateShadow() const { return rigidbody->velocity != Vec3(0); }

  virtual void SetTransparent() { FadeTo(TransparentAlpha); }
  virtual void ResetTransparent() { FadeTo(1); }

  void OnLateFrame() override;

protected:
  /// Gives it its box, its `root` and its shadow. It squashes when it lands.
  void BuildBody(Vec3 boxSize, Vec3 boxCenter, int sortingOrder);
  /// A springy squash of its pictures; a negative amount stretches them.
  void Squash(float amount);

private:
  std::optional<CastHit> CastDown(Vec3 from) const;
  void FadeTo(float alpha);

  Handle<FadeGroup> _fade;
  Tween _squash;
  Vec3 _shadowLocalPosition{0};
  Axes _constraints = Axes::None;
  bool _wasMoving = false;
};
