#pragma once

#include <variant>

#include "engine/base/Fields.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

/// What a track drives. Places, angles, scales and alpha are relative to the node's pose when the clip's
/// player first saw it: x, y and angle add to it, the others multiply it.
VORLAPET_ENUM(TrackProperty, x, y, angle, scale, scaleX, scaleY, alpha, active, sprite)

/// Written `[time, value]`, or `[time, value, "Ease"]` to shape the way to it (`InOutSine` otherwise). A
/// sprite's value is a picture's name, "@variant" of the resting picture, or "" for the resting picture.
struct Keyframe {
  float time = 0;
  float number = 0;
  std::string text;
  Ease ease = Ease::InOutSine;
};

struct Track {
  /// Found below the player's node; empty for that node. A track without its node does nothing.
  std::string node;
  TrackProperty property = TrackProperty::x;
  std::vector<Keyframe> keys;
  VORLAPET_FIELDS(node, property, keys)

  const Keyframe& KeyAt(float time) const;
  float NumberAt(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  VORLAPET_FIELDS(time, name)
};

/// One motion, and a state of an animator.
struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  /// The state that follows its end; without one, a clip that does not loop holds its last pose.
  std::string next;
  /// A float parameter that shifts its phase by that fraction of its length.
  std::string offset;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
  VORLAPET_FIELDS(name, length, loop, next, offset, tracks, events)
};

/// Taken when `trigger` is set, or `when` is true, or `unless` is false. No `from` means any state.
struct Transition {
  std::string from, to, trigger, when, unless;
  VORLAPET_FIELDS(from, to, trigger, when, unless)
};

/// A state machine that starts in its first state.
struct AnimationLayer {
  std::vector<Clip> states;
  std::vector<Transition> transitions;
  VORLAPET_FIELDS(states, transitions)

  /// Throws for an unknown name.
  const Clip& State(std::string_view name) const;
};

/// A file of content/clips. Its layers play at the same time.
struct AnimationSet {
  std::vector<AnimationLayer> layers;
  VORLAPET_FIELDS(layers)

  /// Read once and kept for the run. Throws, naming the file, when it is missing or malformed.
  static const AnimationSet& Load(const std::string& name);
  static AnimationSet Parse(std::string_view json);
};
