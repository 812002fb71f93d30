#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// Starts tweens for one component; see `Component::tween()`. Each goes from the value found when it begins.
class Tweener {
public:
  explicit Tweener(Component& owner) : _owner(owner) {}

  Tween Sequence() const { return Tweens::Start(_owner, 0, {}); }
  Tween DelayedCall(float seconds, Action action) const;

  /// Calls `set` with values from `from` to `to`.
  template <class T>
  Tween Value(T from, std::type_identity_t<T> to, float seconds, auto set) const {
    return Tweens::Start(_owner, seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; });
  }

  /// Any property of a node or component: `get(target)` and `set(target, value)`.
  template <class Target, class T>
  Tween Property(Target& target, auto get, auto set, T to, float seconds) const {
    const auto begin = [=, handle = Handle<Target>(target)]() -> Tweens::Setter {
      const T from = std::invoke(get, *handle);
      return [=](float t) { std::invoke(set, *handle, t == 1 ? to : Lerp(from, to, t)); };
    };
    return Tweens::Start(_owner, seconds, begin).SetTarget(target);
  }

  /// For anything with `alpha()` and `SetAlpha`: graphics, sprites, fade groups.
  template <class Target>
  Tween Fade(Target& target, float alpha, float seconds) const {
    return Property(target, &Target::alpha, &Target::SetAlpha, alpha, seconds);
  }

  template <class Target>
  Tween Tint(Target& target, Color color, float seconds) const {
    return Property(target, &Target::color, &Target::SetColor, color, seconds);
  }

  Tween Move(Node& node, Vec3 position, float seconds) const;
  Tween MoveX(Node& node, float x, float seconds) const;
  Tween MoveY(Node& node, float y, float seconds) const;
  Tween LocalMove(Node& node, Vec3 position, float seconds) const;
  Tween LocalMoveY(Node& node, float y, float seconds) const;
  Tween AnchorPos(Node& node, Vec2 position, float seconds) const;
  Tween AnchorPosX(Node& node, float x, float seconds) const;
  Tween AnchorPosY(Node& node, float y, float seconds) const;
  Tween SizeDelta(Node& node, Vec2 size, float seconds) const;
  Tween Scale(Node& node, Vec3 scale, float seconds) const;
  Tween Scale(Node& node, float scale, float seconds) const { return Scale(node, Vec3(scale), seconds); }
  /// Turns the local rotation by Euler angles, which may pass a full turn.
  Tween RotateBy(Node& node, Vec3 degrees, float seconds) const;
  /// To a local rotation, the short way round.
  Tween Rotate(Node& node, Vec3 degrees, float seconds) const;
  /// Along a Catmull-Rom path from where it is through the world points.
  Tween Path(Node& node, std::vector<Vec3> points, float seconds) const;
  /// To a world position in arcs of that height.
  Tween Jump(Node& node, Vec3 position, float height, int jumps, float seconds) const;
  /// A springy swell that settles back on the scale it found.
  Tween Punch(Node& node, float amount, float seconds) const;

private:
  Component& _owner;
};
