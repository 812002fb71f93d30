/*
 * Builds the layers of a staged moment under a parent node and supplies the particle presets for
 * them. AddVeil and AddShower each add a child node and return the component on it, so the caller
 * can go on controlling it. The presets keep no state: each returns a new settings record by
 * value, which can be adjusted before it goes to AddShower.
 */
#include "pet/stage/StageEffects.h"

#include "engine/kit/Theme.h"
#include "ui/widget/Decorations.h"

namespace StageEffects {

SpriteRenderer& AddVeil(Node& parent, Color color, SortingLayer layer, int order) {
  auto& veil = parent.AddChild("veil").Add<SpriteRenderer>(Sprite(), layer, order);
  veil.SetColor(color);
  // With its hole switched off, it covers the whole screen.
  veil.mask = veil.node().AddChild("hole").Add<CircleMask>();
  veil.mask->node().SetActive(false);
  return veil;
}

ParticleSystem& AddShower(Node& parent, const ParticleSettings& settings, Vec3 localPosition) {
  Node& node = RoomGeometry::AddFacingChild(parent, "shower");
  // Measured from the parent, so the default of zero puts the shower at the parent's own origin.
  node.SetLocalPosition(localPosition);
  auto& shower = node.Add<ParticleSystem>(settings);
  shower.SetSorting(SortingLayer::Effect, 0);
  return shower;
}

// Directions are in degrees, with 90 straight up. A crumb thrown up at 6.5 peaks after 6.5 / 16 =
// 0.4 s, about 1.3 units high, so even the shortest life of 0.5 s shows it starting to fall.
ParticleSettings Crumbs() {
  return {.sprites = {"effect/confetti", "effect/dot", "effect/star"},
          .colors = {Theme::Paper, Theme::Paper, Theme::Sun, Theme::Peach},
          .burst = 12,
          .lifetime = {0.5f, 0.8f},
          .speed = {3, 6.5f},
          .direction = {10, 170},
          .gravity = {0, -16},
          .size = {0.18f, 0.38f},
          .angle = {0, 360},
          .spin = {-400, 400}};
}

// No speed is set: the closing in comes from the scale alone, from 8 units down to 8 * 0.1 = 0.8.
// At 3 a second and 0.7 s of life, about two rings are visible together.
ParticleSettings GatheringRings() {
  return {.sprites = {"effect/ring"},
          .colors = {Theme::Sun, Theme::Pink, Theme::Sky},
          .rate = 3,
          .duration = 2.4f,
          .lifetime = 0.7f,
          .size = 8,
          .endScale = 0.1f,
          .fadeIn = 0.9f,
          .fadeOut = 0.1f};
}

// Gravity points up here, so the sparks gain speed as they rise: one that starts at 1 unit a
// second moves at 6 after a second.
ParticleSettings RisingSparks() {
  return {.sprites = {"effect/sparkle", "effect/sparkle", "effect/dot"},
          .colors = {Theme::Paper, Theme::Sun},
          .rate = 22,
          .duration = 2.6f,
          .area = {5, 3},
          .lifetime = {0.7f, 1.2f},
          .speed = {1, 3},
          .direction = 90,
          .gravity = {0, 5},
          .size = {0.2f, 0.55f},
          .spin = {-90, 90},
          .fadeIn = 0.3f};
}

// The drag brakes the fast start, so the stars spread quickly and then hang, sinking a little
// under the weak gravity.
ParticleSettings Starburst() {
  return {.sprites = {"effect/star", "effect/sparkle", "effect/heart"},
          .colors = Decorations::FestiveColors(),
          .burst = 48,
          .lifetime = {0.9f, 1.6f},
          .speed = {8, 22},
          .gravity = {0, -2.5f},
          .drag = 3,
          .size = {0.35f, 0.8f},
          .angle = {0, 360},
          .spin = {-240, 240}};
}

ParticleSettings Puff() {
  return {.sprites = {"effect/puff"},
          .colors = {Theme::White, Theme::Paper},
          .burst = 12,
          .lifetime = {0.5f, 0.8f},
          .speed = {3, 7},
          .drag = 4,
          .size = {0.8f, 1.3f},
          .endScale = 0.4f,
          .angle = {0, 360},
          .fadeOut = 0.5f};
}

// The burst of 8 and 24 * 0.6, or about 14 more, make some 22 coins, thrown within 28 degrees of
// straight up. The fastest peaks after 11 / 20 = 0.55 s, about 3 units high.
ParticleSettings CoinFountain() {
  return {.sprites = {"icon/coin"},
          .colors = {},
          .burst = 8,
          .rate = 24,
          .duration = 0.6f,
          .lifetime = {1, 1.3f},
          .speed = {7, 11},
          .direction = {62, 118},
          .gravity = {0, -20},
          .size = {0.55f, 0.8f},
          .spin = {-200, 200}};
}

// Directions from 250 to 290 lie around 270, straight down. At 26 a second and about 3 s of life,
// some 78 pieces are in the air once the rain has settled.
ParticleSettings ConfettiRain() {
  return {.sprites = {"effect/confetti", "effect/confetti", "effect/star"},
          .colors = Decorations::FestiveColors(),
          .rate = 26,
          .loop = true,
          .area = {14, 6},
          .lifetime = {2.5f, 3.5f},
          .speed = {2, 4},
          .direction = {250, 290},
          .gravity = {0, -0.8f},
          .size = {0.25f, 0.45f},
          .angle = {0, 360},
          .spin = {-300, 300},
          .fadeIn = 0.1f};
}

// The directions lean from straight down towards negative x, so the petals drift sideways as they
// fall. This is the one preset here that sets playOnEnable.
ParticleSettings Petals() {
  return {.sprites = {"effect/petal"},
          .colors = {Theme::Pink, Color::Hex(0xFFD3DE)},
          .playOnEnable = true,
          .rate = 9,
          .loop = true,
          .area = {16, 12},
          .lifetime = {4, 6},
          .speed = {1, 2},
          .direction = {225, 260},
          .size = {0.28f, 0.5f},
          .angle = {0, 360},
          .spin = {-90, 90},
          .fadeIn = 0.2f};
}

}  // namespace StageEffects
