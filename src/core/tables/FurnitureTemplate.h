#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/Math.h"
#include "engine/draw/Sprite.h"
#include "engine/sound/Sound.h"

// The records of templates/furniture.json; docs/content/furniture.md explains each setting.

/// A piece's collider, in world units from its pivot.
struct FurnitureBox {
  Vec3 center{}, size{};
  VORLAPET_FIELDS(center, size)
};

/// One layer of a piece's picture.
struct FurniturePart {
  std::string name{};
  Sprite sprite{};
  Vec2 offset{};
  int order = 0;
  bool hidden = false;
  /// A looping flip-book.
  std::vector<Sprite> frames{};
  float frameSeconds = 0;
  /// The length to which the picture's longer side is scaled.
  std::optional<float> fit{};
  VORLAPET_FIELDS(name, sprite, offset, order, hidden, frames, frameSeconds, fit)
};

VORLAPET_ENUM(FurnitureComponentClass, Chair, FusumaController, PcController, SpriteChangeFurniture,
              FurTapRoll, FurTapSE, TapSoundFurniture, TapOrderSoundsFurniture, BGMChangeFurniture);

/// The settings of a furniture component. Each class reads its own, and keeps its default for one left out.
struct FurnitureComponentData {
  FurnitureComponentClass class_{};
  std::optional<float> sitProb{}, duration{}, volume{};
  bool overridePosition = false;
  Vec3 overrideSitPosition{};
  Vec2 fusumaClosePosition{}, fusumaOpenPosition{};
  Sprite screenSaver1{}, screenSaver2{}, activeScreen{}, darkeningScreen{};
  /// Names of parts.
  std::string fusumaLeft{}, spriteRenderer{}, tapRollObject{};
  std::vector<std::string> sprites{};
  Sound se{}, tapAudio{}, music{};
  std::vector<Sound> tapSounds{};
  VORLAPET_FIELDS(class_, sitProb, duration, volume, overridePosition, overrideSitPosition,
                  fusumaClosePosition, fusumaOpenPosition, screenSaver1, screenSaver2, activeScreen,
                  darkeningScreen, fusumaLeft, spriteRenderer, tapRollObject, sprites, se, tapAudio, music,
                  tapSounds)
};

/// A stream of particles that a piece gives off.
struct FurnitureParticles {
  Sprite sprite{};
  Color color{};
  Vec2 offset{};
  float size = 0, rate = 0, speed = 0, lifetime = 0;
  VORLAPET_FIELDS(sprite, color, offset, size, rate, speed, lifetime)
};

VORLAPET_ENUM(FurnitureBehaviourClass, FloatMovement, BlinkingTween, Picture, Fennick, AnimationClipSE,
              ParticleChangeFurniture);

/// The settings of a decorative behaviour, read like a component's.
struct FurnitureBehaviourData {
  FurnitureBehaviourClass class_{};
  std::string part{};
  std::optional<float> floatDistance{}, duration{}, startAlpha{}, endAlpha{}, A{}, B{}, seconds{};
  Sound clip{};
  std::vector<FurnitureParticles> particles{};
  VORLAPET_FIELDS(class_, part, floatDistance, duration, startAlpha, endAlpha, A, B, seconds, clip, particles)
};

/// What makes a piece a television: the names of its parts, a weight for each channel, and its sounds.
struct TelevisionData {
  std::string offscreen{}, screenLight{};
  std::vector<std::string> channels{};
  std::vector<float> weights{};
  Sound ac_on{}, ac_off{};
  VORLAPET_FIELDS(offscreen, screenLight, channels, weights, ac_on, ac_off)
};

/// Everything that a piece of furniture is built from, besides its row.
struct FurnitureTemplate {
  static constexpr size_t MaxComponents = 2;
  /// The part of a character frame that shows the portrait.
  static constexpr std::string_view PortraitPart = "sprite (1)";

  int id = 0;
  /// A character frame's starts with its five-digit colour number.
  std::string name{};
  bool canTap = false;
  FurnitureBox box{};
  std::vector<FurniturePart> parts{};
  std::vector<FurnitureComponentData> components{};
  std::vector<FurnitureBehaviourData> behaviours{};
  std::optional<TelevisionData> television{};
  VORLAPET_FIELDS(id, name, canTap, box, parts, components, behaviours, television)
};
