#pragma once

#include "engine/draw/Camera.h"
#include "engine/sound/SoundSource.h"
#include "room/Room.h"

/// The hand that picks up, carries and puts down one piece, or marks it to be put away.
/// The points it is given lie in the camera's plane, under the finger.
class FurnitureArrangement : public Component {
public:
  /// How high a carried floor piece floats above what is under it.
  float moveingHeight = 0.5f;
  /// Where new pieces appear.
  Handle<Bounds2D> defaultCreateBounds, defaultWallCreateBounds;

  void Setup(Camera& camera, Room& room);

  bool HasTarget() const { return static_cast<bool>(_target); }
  /// The carried piece is higher than anything may stand.
  bool isHeightError() const { return _isHeightError; }
  Handle<Furniture> CheckFurnitureTap(Vec3 point) const;

  void OnSelected(Furniture& piece);
  void Moved(Vec3 point);
  /// Lets go; a piece that is too high goes back to where it was. False when the hand was empty.
  bool Ended();

  void OnSelectedDelete(Furniture& piece);
  /// Unmarks the piece, and gives it if the finger was lifted on it. A cancelled touch has no point.
  Handle<Furniture> OnDeleteEnded(std::optional<Vec3> point);

  /// A floor piece starts in the air, and drops.
  Vec3 GetCreatePosition(const Furniture& piece) const;

  void PlayMovingSound(const Sound& clip);
  void StopMovingSound() { _audioSource->Stop(); }

  void OnCreated() override;

private:
  Vec3 PlaceOnWall(Vec3 point);
  Vec3 PlaceOnFloor(Vec3 point);
  void SetOthersStill(bool isStill);

  Handle<SoundSource> _audioSource;
  Handle<Camera> _camera;
  Handle<Room> _room;
  Handle<Furniture> _target;
  Vec3 _originalPosition{0};
  Quat _originalRotation = NoRotation;
  bool _isHeightError = false;
};
