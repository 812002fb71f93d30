#pragma once

#include "engine/draw/FadeGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/sound/Sound.h"
#include "engine/tween/Tween.h"
#include "room/world/WorldTapObject.h"

class HeartGenerator;

VORLAPET_ENUM(HeartType, Small, Big, Gold, FeverStar, Count)

/// Drifts about the room, bouncing off things, until a tap sends it to the gauge.
/// A kind calls `BuildBody` from its `OnCreated`.
class Heart : public WorldTapObject {
public:
  static constexpr float MaxHeartSpeed = 1.5f;

  HeartType heartType = HeartType::Small;
  /// From set-up until it is tapped or hidden.
  bool canTap = false;
  Handle<HeartGenerator> heartGenerator;
  /// Faces the camera and holds all that is seen of it.
  Handle<Node> body;
  Handle<SpriteRenderer> sprite;
  Handle<SphereCollider> sphereCollider;
  Handle<Rigidbody> rigidbody;
  /// Its way to the header, while it is on it.
  Tween flight;

  void Rent() override;
  /// A heart that is still in use first leaves the generator's list, or arrives.
  void Return() override;
  void Setup() override;
  bool OnTapped(Main& main) override;

  void Hide();
  void PlayFadeIn(float duration);
  Tween PlayFadeOut(float duration);
  /// Swells for a moment, fully visible, in answer to a touch.
  void Pop();
  void SetPhysics(bool isOn) { rigidbody->isKinematic = !isOn; }
  void SetCollider(bool isSolid) { sphereCollider->isTrigger = !isSolid; }

  /// Runs after each step of physics: limits the speed.
  void OnFrame() override;
  void OnLateFrame() override;

protected:
  void BuildBody(HeartType type, const Sprite& picture, float radius);
  /// What every set-up does: it fades in, and is tappable, solid and part of the room.
  void Launch(Vec3 velocity, float fadeSeconds);
  /// What every tap does: it leaves the list, can be tapped no more, and sounds.
  void Take(const Sound& sound, float volume);
  /// Sends it to the gauge, for the worth of one tap.
  void FlyToGuage(Main& main, Action onArrival, float seconds);

  virtual void OnContact(const Contact& contact) { Bounce(contact.normal, 2); }
  /// Takes `factor` times the speed towards the surface off the velocity: 2 is a lossless bounce.
  void Bounce(Vec3 normal, float factor);

  Vec3 lastFrameVelocity{0};

private:
  Tween FadeTo(float alpha, float scale, float duration);

  Handle<FadeGroup> _fade;
};
