/*
 * Shows heart particles from systems that are made once in OnCreated and then reused. Large and
 * small bursts each have a ring of systems that take turns, so a new burst need not cut off the
 * one before it. The tap hearts share a single system, which emits as many as the caller asks for.
 */
#include "room/world/Effect.h"

#include "engine/kit/Theme.h"
#include "room/RoomGeometry.h"

namespace {

// The seventh burst in a row comes back to the system of the first.
constexpr int RingSize = 6;

// The speed given is the upper end: 9 spreads the particles from 5.4 to 9, and 6 from 3.6 to 6.
ParticleSettings Burst(int count, float speed) {
  return {.sprites = {"effect/heart", "effect/sparkle"},
          .colors = {Theme::Heart, Theme::Pink, Theme::White},
          .burst = count,
          .duration = 0,
          .lifetime = {0.35f, 0.6f},
          .speed = {speed * 0.6f, speed},
          .drag = 4,
          .size = {0.3f, 0.55f},
          .endScale = 0.4f,
          .angle = {-25, 25}};
}

// Sets no burst count, as the number comes from Emit.
ParticleSettings RisingHeart() {
  return {.sprites = {"icon/heart"},
          .area = {0.8f, 0.2f},
          .lifetime = 0.9f,
          .speed = {2.6f, 3.4f},
          .direction = {65, 115},
          .drag = 2,
          .size = 0.6f,
          .endScale = 1.5f,
          .angle = {-15, 15},
          .fadeIn = 0.1f};
}

}  // namespace

void Effect::OnCreated() {
  for (int i = 0; i < RingSize; ++i) {
    _hearts.systems.emplace_back(AddSystem("heartBurst", Burst(14, 9)));
    _smallHearts.systems.emplace_back(AddSystem("smallHeartBurst", Burst(7, 6)));
  }
  _tapHeart = AddSystem("strokeHearts", RisingHeart());
  // Its positions belong to the interface camera's world, so it moves to that layer and drops the
  // rotation it got as a child made for the room.
  _tapHeart->node().SetLayer(Layer::UI);
  _tapHeart->node().SetRotation(NoRotation);
}

ParticleSystem& Effect::AddSystem(std::string name, const ParticleSettings& settings) {
  auto& system = RoomGeometry::AddFacingChild(node(), std::move(name)).Add<ParticleSystem>(settings);
  system.SetSorting(SortingLayer::Effect, 0);
  return system;
}

void Effect::Ring::PlayNext(Vec3 position) {
  // Steps before playing, so the first burst uses index 1, and 5 is followed by 0. The ring must
  // not be empty, or the remainder would divide by zero; OnCreated fills it.
  currentIndex = (currentIndex + 1) % systems.size();
  systems[currentIndex]->node().SetPosition(position);
  systems[currentIndex]->Play();
}

void Effect::PlayTapHeartEffect(Vec3 position, int count) {
  _tapHeart->node().SetPosition(position);
  _tapHeart->Emit(count);
}
