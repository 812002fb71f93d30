/*
 * Carries one piece of furniture at a time from touch to release, or marks one to be put away.
 * While a piece is held, physics is off for the whole layout, and each move turns the finger's
 * point into a place on the wall or floor that keeps the piece inside its area. Setup must come
 * first, since picking and placing read the camera and the room. The held piece, its starting
 * place and the height error pass from selection through the moves to the release.
 */
#include "room/layout/FurnitureArrangement.h"

#include "engine/kit/Theme.h"
#include "flow/Mgr.h"
#include "pet/utils/QorvUtils.h"

namespace {

constexpr Color CanMoveShadow = Theme::DeepMint.WithAlpha(0.6f);
constexpr Color CantMoveShadow = Theme::Alert.WithAlpha(0.7f);

/// The place nearest to `wanted` at which the piece lies inside the area.
Vec3 KeepInside(Furniture& piece, Vec3 wanted, const Bounds2D& area) {
  // The overhang is measured with the piece standing at the wanted place, so it is moved there and
  // back; without the way back the glide that follows would have no distance to cover.
  const Vec3 before = piece.node().position();
  piece.node().SetPosition(wanted);
  wanted += area.MoveToContain(*piece.moveBounds);
  piece.node().SetPosition(before);
  return wanted;
}

}  // namespace

void FurnitureArrangement::OnCreated() {
  _audioSource = node().Add<SoundSource>();
  _audioSource->loop = true;
  defaultCreateBounds = Bounds2D::OnFloor(node(), "floorCreateArea", {0, 0, 0}, {11, 9});
  defaultWallCreateBounds = Bounds2D::OnWall(node(), "wallCreateArea", {0, 6, RoomGeometry::WallZ}, {7, 2});
}

void FurnitureArrangement::Setup(Camera& camera, Room& room) {
  _camera = camera;
  _room = room;
}

Handle<Furniture> FurnitureArrangement::CheckFurnitureTap(Vec3 point) const {
  const auto hit = Physics::Raycast(point, _camera->forward(), Layer::WorldObject);
  return hit ? hit->collider->node().GetInParent<Furniture>() : nullptr;
}

void FurnitureArrangement::OnSelected(Furniture& piece) {
  // Kept before the lift and the straightening below, because Ended needs both values to undo a
  // drop that is too high.
  _originalPosition = piece.node().position();
  _originalRotation = piece.node().rotation();
  _isHeightError = false;
  SetOthersStill(true);
  _target = piece;
  piece.SetIgnoreRaycast(true);
  piece.isTarget = true;
  piece.node().SetRotation(NoRotation);
  // Wall pieces neither float nor cast a carrying shadow, so they are done here.
  if (piece.isWall()) return;
  piece.GlideTo(_originalPosition + Vec3(0, moveingHeight, 0));
  piece.SetShadowOn(true);
  piece.SetShadowColor(CanMoveShadow);
}

/// While one piece is carried nothing falls, and only what can bear it is found beneath it.
void FurnitureArrangement::SetOthersStill(bool isStill) {
  for (const Handle<Furniture>& piece : _room->layout->allFurnitures) {
    piece->SetPhysics(!isStill);
    piece->SetBackrestPickable(!isStill);
    if (piece->isWall()) piece->SetIgnoreRaycast(isStill);
  }
}

void FurnitureArrangement::Moved(Vec3 point) {
  if (!_target) return;
  _target->GlideTo(_target->isWall() ? PlaceOnWall(point) : PlaceOnFloor(point));
  _target->OnCanPut(true);
  _target->SetShadowColor(_isHeightError ? CantMoveShadow : CanMoveShadow);
}

Vec3 FurnitureArrangement::PlaceOnWall(Vec3 point) {
  const float wallZ = _room->wallZ();
  // This follows the view direction to the wall for a camera with forward.y of -0.5, a tilt of 30
  // degrees: with 10 units to the wall and forward.z of 0.866 the point sinks by about 5.77.
  const Vec3 onWall(point.x, point.y - (wallZ - point.z) / (2 * _camera->forward().z), wallZ);
  return KeepInside(*_target, onWall, *_room->wallBounds);
}

Vec3 FurnitureArrangement::PlaceOnFloor(Vec3 point) {
  Vec3 place = KeepInside(*_target, QorvUtils::CalcWolrdPositionWithHeight(*_camera, point, moveingHeight),
                          *_room->floorBounds);
  // A carpet slides under everything.
  const std::optional<CastHit> below = _target->isCarpet() ? std::nullopt : _target->CastToFloor(place);
  // The height includes the float: over a surface at 1.2 the piece is carried at 1.7, and over
  // nothing at 0.5. The limit is checked against that raised height.
  place.y = (below ? below->point.y : 0) + moveingHeight;
  _isHeightError = place.y > RoomBack::WorldObjectMaxY;
  return place;
}

bool FurnitureArrangement::Ended() {
  // The hand is emptied first, so a second call finds nothing and returns false.
  const Handle<Furniture> piece = std::exchange(_target, {});
  if (!piece) return false;
  SetOthersStill(false);
  piece->isTarget = false;
  piece->SetIgnoreRaycast(false);
  piece->SetShadowOn(false);
  if (std::exchange(_isHeightError, false)) {
    piece->GlideTo(_originalPosition);
    piece->node().SetRotation(_originalRotation);
  }
  // True for a piece sent back as well.
  return true;
}

void FurnitureArrangement::OnSelectedDelete(Furniture& piece) {
  _target = piece;
  piece.isTarget = true;
  piece.SetFocus(true);
}

Handle<Furniture> FurnitureArrangement::OnDeleteEnded(std::optional<Vec3> point) {
  const Handle<Furniture> marked = std::exchange(_target, {});
  if (!marked) return {};
  marked->isTarget = false;
  marked->SetFocus(false);
  return point && CheckFurnitureTap(*point) == marked ? marked : nullptr;
}

Vec3 FurnitureArrangement::GetCreatePosition(const Furniture& piece) const {
  if (piece.isWall()) return defaultWallCreateBounds->RandomVector();
  return defaultCreateBounds->RandomVector(*piece.moveBounds) + Vec3(0, Random::Range(1.3f, 2.5f), 0);
}

void FurnitureArrangement::PlayMovingSound(const Sound& clip) {
  Mgr::Audio().PlaySound(clip, *_audioSource);
}
