#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "room/RoomGeometry.h"

/// The lights and showers of the pet's great moments. Lengths are world units.
namespace StageEffects {

/// Over the floor and the walls but behind whoever stands in the room; and the lights just in front of that.
inline constexpr int GloomOrder = RoomGeometry::ObjectOrder - 3, LightOrder = GloomOrder + 1;

/// A sheet of colour over the whole view. It darkens a stage that goes on moving behind it, so it is not a
/// dialog's veil (`Drawable::isVeil`).
SpriteRenderer& AddVeil(Node& parent, Color color, SortingLayer layer = SortingLayer::Object,
                        int order = GloomOrder);
/// Faces the camera, in front of everything in the room.
ParticleSystem& AddShower(Node& parent, const ParticleSettings& settings, Vec3 localPosition = Vec3(0));

/// One bite's worth.
ParticleSettings Crumbs();
/// Rings that close in, and sparks that rise, while the pet changes.
ParticleSettings GatheringRings();
ParticleSettings RisingSparks();
/// Stars, and a puff of cloud, thrown out from one point.
ParticleSettings Starburst();
ParticleSettings Puff();
ParticleSettings CoinFountain();
/// Both fall across the whole view until they are stopped.
ParticleSettings ConfettiRain();
ParticleSettings Petals();

}  // namespace StageEffects
