#pragma once

#include <deque>

#include "core/flipbook/TimedFlipAnimation.h"

namespace TobrenUtils {

/// One requested play of a clip.
struct TrackEntry {
  int animationIndex = -1;
  bool loop = false;
  /// Called once, when the entry is left.
  Action onEnd;
  /// Called at the end of every pass.
  Action onCompleted;
};

/// Plays clips on the flip animation that is already on its node: the one asked for, then those queued,
/// then the default one for ever.
class FlipAnimatorBase : public Component {
public:
  static constexpr int NoAnimation = -1;

  bool playOnStart = true;

  virtual const FlipAnimInfo* GetFlipAnimInfo(int key) const = 0;
  bool HasAnimation(int key) const { return GetFlipAnimInfo(key) != nullptr; }

  const TrackEntry& currentTrackEntry() const { return _currentTrackEntry; }
  int currentAnimIndex() const { return _currentTrackEntry.animationIndex; }
  bool loop() const { return _currentTrackEntry.loop; }
  auto& onEventTriggered() { return _animation->onEventTriggered; }

  /// A clip that does not exist is logged, and the current one goes on.
  void Play(TrackEntry entry);
  void Play(int animationIndex, bool loop, Action onComplete = {}, Action onEnd = {});
  void PlayLoop(int animationIndex, Action onComplete = {}, Action onEnd = {});
  void PlayDefault(Action onComplete = {}, Action onEnd = {});
  void SetDefaultLoopAnimation(int index) { _defaultLoopAnimationIndex = index; }

  /// Queued clips never loop, or they would not hand over; `startNow` starts the head of the queue at once.
  void AddAnimation(int newIndex, bool startNow, Action onComplete = {}, Action onEnd = {});
  /// Starts the next queued clip; false when there is none.
  bool CheckStacks();
  void ClearStacks() { _animationStacks.clear(); }

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  int _defaultLoopAnimationIndex = 0;
  std::deque<TrackEntry> _animationStacks;
  TrackEntry _currentTrackEntry;
  Handle<FlipAnimation> _animation;
};

/// Clips by any key.
class FlipAnimator : public FlipAnimatorBase {
public:
  const FlipAnimInfo* GetFlipAnimInfo(int key) const override {
    const auto found = _clips.find(key);
    return found == _clips.end() ? nullptr : &found->second;
  }

  void AddNewAnimation(int key, FlipAnimInfo clip) { _clips[key] = std::move(clip); }
  void RemoveAnimation(int key) { _clips.erase(key); }
  void Clear() { _clips.clear(); }

private:
  std::map<int, FlipAnimInfo> _clips;
};

/// A list of clips.
struct FlipAnimationController {
  std::vector<FlipAnimInfo> animations;
};

/// Clips by their place in a controller.
class IndexFlipAnimator : public FlipAnimatorBase {
public:
  FlipAnimationController controller;

  const FlipAnimInfo* GetFlipAnimInfo(int key) const override {
    return key >= 0 && key < std::ssize(controller.animations) ? &controller.animations[key] : nullptr;
  }
};

}  // namespace TobrenUtils
