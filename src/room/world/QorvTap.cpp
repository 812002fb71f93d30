/*
 * Offers the first finger to hearts, then world objects, then characters, and stops at the first
 * handler that uses it up. The handlers cast from the main camera, each at its own layer, so Setup
 * must come before the first ProcessTap. Where a touch began is kept in the touch itself, while
 * the rubbed distance and the pending long press live here between frames.
 */
#include "room/world/QorvTap.h"

#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/character/Character.h"
#include "room/camera/DraggableCamera.h"
#include "room/furniture/Furniture.h"
#include "room/heart/Heart.h"

namespace {

constexpr float LongPressSeconds = 1;
/// A finger that meets a heart this soon is out for hearts, and does not pan.
constexpr float HeartClaimSeconds = 0.7f;

Handle<WorldTapObject> TappableOf(const std::optional<CastHit>& hit) {
  return hit ? hit->collider->node().GetInParent<WorldTapObject>() : nullptr;
}

/// The id alone will not do: it is left over from the finger's last touch when this one began elsewhere.
bool BeganOn(const MyTouch& touch, const WorldTapObject& object) {
  // ProcessWorldObjectTap writes the z only when a touch begins on an object, so the default value
  // stands for none.
  return touch.beginTouchZPos != MyTouch().beginTouchZPos &&
         touch.beginTouchObjInstanceId == object.instanceId();
}

Routine<> AwaitLongPress(Handle<Character> character, QorvTap::CharaAction action) {
  co_await WaitSeconds(LongPressSeconds);
  // Both may be empty: the character can be gone after the wait, and an action need not be set.
  if (action && character) action(*character);
}

}  // namespace

void QorvTap::Setup(Main& main, bool heartTap, bool worldObjTap, bool charaTap) {
  _main = main;
  _heartTap = heartTap;
  _worldObjTap = worldObjTap;
  _charaTap = charaTap;
  _heartSwiper.Begin();
}

void QorvTap::ProcessTap() {
  if (Mgr::GS().isTapLocked() || Mgr::Touch().touchCount() == 0) return;
  MyTouch& touch = Mgr::Touch().GetTouch(0);
  if (_heartTap && ProcessHeartTap(touch)) return;
  if (touch.phase() != TouchPhase::Began && touch.phase() != TouchPhase::Ended) return;
  if (_worldObjTap && ProcessWorldObjectTap(touch)) return;
  if (_charaTap) ProcessCharaTap(touch);
}

std::optional<CastHit> QorvTap::Cast(const MyTouch& touch, LayerMask layers) const {
  const Camera& camera = *_main->mainCam;
  return Physics::Raycast(camera.ScreenToWorld(touch.touch.position), camera.forward(), layers);
}

bool QorvTap::ProcessHeartTap(MyTouch& touch) {
  // Added up before the phase and the cast are looked at, so movement between hearts counts as
  // well.
  _heartSwiper.UpdateTouch(touch.touch);
  const bool hasBegun = touch.phase() == TouchPhase::Began;
  if (!hasBegun && touch.phase() != TouchPhase::Moved) return false;
  const Handle<WorldTapObject> object = TappableOf(Cast(touch, Layer::Heart));
  const Handle<Heart> heart = object.As<Heart>();
  if (!heart) return object && hasBegun && object->OnTapped(*_main);
  if (!heart->canTap) return false;
  TouchHeart(*heart, touch);
  return true;
}

void QorvTap::TouchHeart(Heart& heart, MyTouch& touch) {
  if (touch.totalTime < HeartClaimSeconds) {
    _main->draggableCamera->StopDragMove();
    touch.isHeart = true;
  }
  // This type takes one tap as the touch begins, then another after more than 0.2 inches of
  // rubbing. Moves of 0.08 inches give 0.08, 0.16 and 0.24: the third taps, and the sum starts
  // again at 0.
  if (heart.heartType == HeartType::Count) {
    if (touch.phase() != TouchPhase::Began && !_heartSwiper.CheckMove()) return;
    _heartSwiper.ClearDelta();
  }
  heart.OnTapped(*_main);
}

bool QorvTap::ProcessWorldObjectTap(MyTouch& touch) {
  const std::optional<CastHit> hit = Cast(touch, Layer::WorldObject);
  const Handle<WorldTapObject> object = TappableOf(hit);
  if (!object) return false;
  if (touch.phase() == TouchPhase::Began) {
    touch.beginTouchObjInstanceId = object->instanceId();
    touch.beginTouchZPos = hit->point.z;
    // Not used up yet, so a character may still take the beginning of this touch.
    return false;
  }
  if (!BeganOn(touch, *object) || !touch.isStaticTouch()) return false;
  const Handle<Furniture> furniture = object.As<Furniture>();
  return (!furniture || furniture->canTap) && object->OnTapped(*_main);
}

void QorvTap::ProcessCharaTap(const MyTouch& touch) {
  const std::optional<CastHit> hit = Cast(touch, Layer::Character);
  const Handle<Character> character = hit ? hit->collider->node().GetInParent<Character>() : nullptr;
  if (!character) return;
  character->OnStroked(*_main, true);
  _delayedCharaTap.Stop();
  // The wait starts with the touch; an end over a character within the second has just stopped it
  // above.
  if (touch.phase() == TouchPhase::Began)
    _delayedCharaTap = _main->StartRoutine(AwaitLongPress(character, _charaTapAction));
}
