#pragma once

#include "engine/base/Signal.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A running tween or sequence, made by a component's `tween()`. It plays from the next tween step on,
/// and ends with its owner or its target. Once it has ended, every call on it does nothing.
class Tween {
public:
  static constexpr int Forever = -1;

  Tween() = default;

  /// `OutQuad` unless set; a sequence is `Linear`.
  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Runs whatever the time scale.
  Tween SetUnscaled() const;
  /// What `Tweens::Kill` finds it by.
  Tween SetTarget(const SceneObject& target) const;
  Tween OnComplete(Action action) const;
  /// Runs at any end: after completion, on a kill, and when the owner or the target goes.
  Tween OnKill(Action action) const;

  // For sequences. The added tween no longer plays by itself, and reads its start value when its turn comes.
  Tween Append(const Tween& step) const;
  /// Starts together with the step appended last.
  Tween Join(const Tween& step) const;
  Tween Insert(float time, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  /// Not ended; it may be paused.
  bool isActive() const;
  bool isPlaying() const;
  void Pause() const;
  void Play() const;
  void Restart() const;
  /// Jumps to the end and runs the callbacks on the way, now. An endless tween just stops.
  void Complete() const;
  /// Stops where it is.
  void Kill() const;

  auto operator co_await() const {
    return WaitWhile([tween = *this] { return tween.isActive(); });
  }

private:
  friend class Tweens;

  Tween Edit(auto&& change) const;

  std::weak_ptr<TweenState> _state;
};

/// All running tweens.
class Tweens {
public:
  /// Sets what is tweened from eased progress.
  using Setter = std::function<void(float progress)>;
  /// Runs when the tween begins, to read the start value.
  using Beginning = std::function<Setter()>;

  /// Stops every tween of that node or component where it is.
  static void Kill(const SceneObject& target);
  /// Takes every tween of that node or component to its end, running the callbacks now.
  static void Complete(const SceneObject& target);

  /// Without a beginning it is a sequence.
  static Tween Start(const SceneObject& owner, float seconds, Beginning beginning);
  static void KillOwnedBy(const SceneObject& owner);
  static void Step();
};
