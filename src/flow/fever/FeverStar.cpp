/*
 * Gives the fever's star its body and sparkle, throws it downwards at a random angle and speed,
 * and bounces it off what it hits. A tap takes it and sends it to the gauge, with HideBody handed
 * over as the callback that puts the body away.
 */
#include "flow/fever/FeverStar.h"

#include "engine/base/Random.h"
#include "engine/kit/Theme.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "flow/Mgr.h"
#include "room/RoomGeometry.h"

void FeverStar::OnCreated() {
  BuildBody(HeartType::FeverStar, "fever/star", 0.7f);
  _twinkle =
      body->AddChild("twinkle").Add<ParticleSystem>(ParticleSettings{.sprites = {"effect/sparkle"},
                                                                     .colors = {Theme::Sun, Theme::White},
                                                                     .rate = 5,
                                                                     .loop = true,
                                                                     .area = Vec2(1.2f),
                                                                     .lifetime = 0.6f,
                                                                     .size = {0.25f, 0.5f},
                                                                     .endScale = 0.3f,
                                                                     .maxParticles = 5});
  _twinkle->SetSorting(SortingLayer::Object, RoomGeometry::ObjectOrder);
}

void FeverStar::Setup() {
  // With x between -1 and 1 against a fixed -1.2, the star always heads down, at most about 40
  // degrees off the vertical. Normalizing leaves the speed to the factor of 2 to 8 alone.
  const Vec3 direction = glm::normalize(Vec3(Random::Range(-1.0f, 1.0f), -1.2f, 0));
  Launch(direction * Random::Range(2.0f, 8.0f), /*fadeSeconds=*/0);
  _twinkle->Play();
}

void FeverStar::OnFrame() {
  lastFrameVelocity = rigidbody->velocity;
}

void FeverStar::OnContact(const Contact& contact) {
  Bounce(contact.normal, 1.5f);
}

bool FeverStar::OnTapped(Main& main) {
  Take(AudioManager::feverStarTap, 1);
  FlyToGuage(main, [this] { HideBody(); }, Random::Range(0.8f, 1.2f));
  return true;
}

void FeverStar::HideBody() {
  _twinkle->Stop();
  // Switched off before the fade, so it is already off during those 0.2 seconds.
  canTap = false;
  PlayFadeOut(0.2f);
}
