/*
 * Plays a burst of cloud and sparkles at a point or over a piece in the room. The constructor
 * tells the pool how to build a puff and how many to hold; each Play then takes the next one,
 * moves it and restarts its particle systems.
 */
#include "room/layout/FurnitureEffectPool.h"

#include "engine/kit/Theme.h"
#include "engine/particles/ParticleSystem.h"
#include "room/RoomGeometry.h"
#include "room/world/WorldObject.h"

namespace {

// Both systems sit on one node, so a single puff can be moved and restarted as a whole. Their
// duration is 0: the particles come from the burst, 12 for the cloud and 8 for the sparkles.
Node& MakePuff(Node& parent) {
  Node& puff = RoomGeometry::AddFacingChild(parent, "puff");
  const ParticleSettings cloud{.sprites = {"effect/puff"},
                               .colors = {Theme::White, Theme::Paper},
                               .burst = 12,
                               .duration = 0,
                               .area = {1.2f, 0.8f},
                               .lifetime = {0.45f, 0.7f},
                               .speed = {4, 8},
                               .drag = 5,
                               .size = {1.1f, 1.8f},
                               .endScale = 0.4f,
                               .angle = {0, 360},
                               .spin = {-90, 90}};
  const ParticleSettings sparkles{.sprites = {"effect/sparkle", "effect/star"},
                                  .colors = {Theme::Sun, Theme::Pink},
                                  .burst = 8,
                                  .duration = 0,
                                  .lifetime = {0.6f, 0.9f},
                                  .speed = {7, 11},
                                  .drag = 4,
                                  .size = {0.4f, 0.7f},
                                  .endScale = 0.3f,
                                  .spin = {-180, 180}};
  for (const ParticleSettings& settings : {cloud, sparkles})
    puff.Add<ParticleSystem>(settings).SetSorting(SortingLayer::Effect, 0);
  return puff;
}

}  // namespace

FurnitureEffectPool::FurnitureEffectPool() {
  makeObject = MakePuff;
  numberOfObjects = 8;
}

void FurnitureEffectPool::Play(const WorldObject& piece) {
  // The shift of 0.2 towards smaller z keeps the puff off the depth of the piece's own centre.
  Play(piece.centerAsWorldPos() - Vec3(0, 0, 0.2f));
}

void FurnitureEffectPool::Play(Vec3 point) {
  Node& puff = GetNext();
  puff.SetPosition(point);
  for (const auto& system : puff.GetAllInChildren<ParticleSystem>()) {
    // A reused puff may still hold particles from its last place, so they are cleared before the
    // new burst starts.
    system->Clear();
    system->Play();
  }
}
