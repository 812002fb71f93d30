/*
 * Gives a pooled heart its body, drift, fades and default tap. Setup launches it at a random
 * velocity, OnFrame caps and records that velocity, and contacts write a reflected copy of the
 * record back to the rigidbody. A tap takes it off the generator's list and hands it to
 * HeartGetFlow, whose sequence is kept in flight and ends by calling Return.
 */
#include "room/heart/Heart.h"

#include "core/save/SaveManager.h"
#include "core/util/GenericUtils.h"
#include "engine/draw/SortingGroup.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "room/RoomGeometry.h"
#include "room/heart/HeartGenerator.h"
#include "room/heart/HeartGetFlow.h"

void Heart::BuildBody(HeartType type, const Sprite& picture, float radius) {
  heartType = type;
  sphereCollider = node().Add<SphereCollider>(radius);
  sphereCollider->meets = ~(LayerMask(Layer::Character) | Layer::UI);
  rigidbody = node().Add<Rigidbody>();
  rigidbody->useGravity = false;
  Listen(sphereCollider->onContact, [this](const Contact& contact) { OnContact(contact); });

  body = node().AddChild("body");
  body->Add<SortingGroup>();
  _fade = body->Add<FadeGroup>();
  sprite = body->AddChild("picture").Add<SpriteRenderer>(picture);
}

void Heart::Rent() {
  WorldTapObject::Rent();
  Setup();
}

void Heart::Return() {
  // The member is emptied before the sequence completes, because completion leads back here
  // through SendHome, and that inner call must find no flight to finish.
  std::exchange(flight, {}).Complete();
  if (heartGenerator) heartGenerator->OnHeartTap(*this);
  canTap = false;
  WorldTapObject::Return();
}

void Heart::Setup() {
  const Vec3 direction = Normalized(GenericUtils::RandomVector3(Vec3(-1), Vec3(1)));
  Launch(direction * Random::Range(1.0f, MaxHeartSpeed), 2.3f);
}

// Restores what HeartGetFlow::Lift changed (physics, collider, layer, scale, rotation and
// sorting), so a reused heart starts like a new one.
void Heart::Launch(Vec3 velocity, float fadeSeconds) {
  canTap = true;
  rigidbody->velocity = lastFrameVelocity = velocity;
  SetPhysics(true);
  SetCollider(true);
  node().SetLayerRecursively(Layer::Heart);
  node().SetLocalScale(1);
  body->SetRotation(FromEuler({RoomGeometry::Pitch, 0, 0}));
  HeartGetFlow::SetSpriteLayer(node(), SortingLayer::Object, RoomGeometry::ObjectOrder);
  PlayFadeIn(fadeSeconds);
}

bool Heart::OnTapped(Main& main) {
  Take(AudioManager::heartBig, 0.5f);
  FlyToGuage(main, [this] { Hide(); }, Random::Range(1.2f, 1.8f));
  return true;
}

void Heart::Take(const Sound& sound, float volume) {
  heartGenerator->OnHeartTap(*this);
  canTap = false;
  Mgr::Audio().PlaySound(sound, volume);
}

void Heart::FlyToGuage(Main& main, Action onArrival, float seconds) {
  main.heartGetFlow->OnHeartTap(*this, Mgr::Save().play().passive.qorvGuagePerTapWithCap(),
                                std::move(onArrival), seconds);
}

void Heart::Hide() {
  canTap = false;
  PlayFadeOut(0.2f);
}

void Heart::PlayFadeIn(float duration) {
  _fade->SetAlpha(0);
  body->SetLocalScale(0.8f);
  FadeTo(1, 1, duration);
}

Tween Heart::PlayFadeOut(float duration) {
  return FadeTo(0, 0.4f, duration);
}

void Heart::Pop() {
  _fade->SetAlpha(1);
  body->SetLocalScale(1.4f);
  FadeTo(1, 1, 0.35f).SetEase(Ease::OutBack);
}

// Running tweens on both targets are killed first, or old and new would pull at the same values.
// The scale tween is the one returned, so an ease set by the caller leaves the fade's own ease
// alone.
Tween Heart::FadeTo(float alpha, float scale, float duration) {
  Tweens::Kill(*_fade);
  Tweens::Kill(*body);
  tween().Fade(*_fade, alpha, duration).SetEase(Ease::OutQuart);
  return tween().Scale(*body, scale, duration);
}

void Heart::OnFrame() {
  Vec3& velocity = rigidbody->velocity;
  if (glm::length(velocity) > MaxHeartSpeed) velocity = Normalized(velocity) * MaxHeartSpeed;
  lastFrameVelocity = velocity;
}

void Heart::OnLateFrame() {
  // Each sways and beats in a phase of its own.
  const auto time = static_cast<float>(std::fmod(Time::now() + instanceId() * 0.37, 3600));
  // Sway and beat go to the picture's node, not to body, whose scale belongs to the fades and Pop.
  sprite->node().SetAngle(10 * std::sin(time * 2.1f));
  sprite->node().SetLocalScale(1 + 0.05f * std::sin(time * 5.3f));
}

// Works on the recorded velocity, and updates it, so a second contact in the same step builds on
// the first. Moving at (1, 0, 0) into a surface with normal (-1, 0, 0), the dot product is -1:
// factor 2 gives (-1, 0, 0), factor 1 would give a standstill.
void Heart::Bounce(Vec3 normal, float factor) {
  // Struck from behind, it keeps its way.
  lastFrameVelocity -= factor * std::min(glm::dot(lastFrameVelocity, normal), 0.0f) * normal;
  rigidbody->velocity = lastFrameVelocity;
}
