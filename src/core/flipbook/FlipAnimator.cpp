/*
 * Turns clip requests into calls on one FlipAnimation, which OnCreated must fetch before anything
 * plays. The Play overloads end in the one taking a TrackEntry, which closes the old entry before
 * installing the new. OnFrame ticks the animation and, when a one-shot runs out, moves on to the
 * queue, then to the default clip.
 */
#include "core/flipbook/FlipAnimator.h"

#include "engine/base/Log.h"

namespace TobrenUtils {

void FlipAnimatorBase::Play(TrackEntry entry) {
  const FlipAnimInfo* found = GetFlipAnimInfo(entry.animationIndex);
  if (!found) return Log::Warning("指定のアニメーション index は存在しない: {}", entry.animationIndex);
  // Copied because the end actions below may change the clip store and leave the pointer dangling.
  const FlipAnimInfo clip = *found;
  // An end action may itself start a clip, with an end action of its own.
  while (_currentTrackEntry.onEnd) std::exchange(_currentTrackEntry.onEnd, {})();
  _currentTrackEntry = std::move(entry);
  _animation->Set(clip);
  _animation->SetLoopCount(loop() ? FlipAnimation::Endless : 1);
  _animation->Play();
}

void FlipAnimatorBase::Play(int animationIndex, bool loop, Action onComplete, Action onEnd) {
  Play({animationIndex, loop, std::move(onEnd), std::move(onComplete)});
}

void FlipAnimatorBase::PlayLoop(int animationIndex, Action onComplete, Action onEnd) {
  Play(animationIndex, true, std::move(onComplete), std::move(onEnd));
}

void FlipAnimatorBase::PlayDefault(Action onComplete, Action onEnd) {
  if (_defaultLoopAnimationIndex == NoAnimation) return;
  PlayLoop(_defaultLoopAnimationIndex, std::move(onComplete), std::move(onEnd));
}

void FlipAnimatorBase::AddAnimation(int newIndex, bool startNow, Action onComplete, Action onEnd) {
  _animationStacks.push_back({newIndex, false, std::move(onEnd), std::move(onComplete)});
  if (startNow) CheckStacks();
}

bool FlipAnimatorBase::CheckStacks() {
  if (_animationStacks.empty()) return false;
  TrackEntry next = std::move(_animationStacks.front());
  _animationStacks.pop_front();
  Play(std::move(next));
  return true;
}

void FlipAnimatorBase::OnCreated() {
  _animation = node().Get<FlipAnimation>();
  // OnFrame needs the result of each tick, which the animation's own update would swallow.
  _animation->autoUpdate = _animation->playOnStart = false;
}

void FlipAnimatorBase::OnFirstFrame() {
  if (playOnStart) PlayDefault();
}

void FlipAnimatorBase::OnFrame() {
  if (!_animation->OnUpdate()) return;
  // The copy keeps the callable alive if it calls Play, which overwrites the current entry.
  if (const Action onCompleted = _currentTrackEntry.onCompleted) onCompleted();
  if (loop()) return;
  // Called here and not left to Play, so that it also runs when nothing follows; emptied first, so
  // that Play does not repeat it.
  if (_currentTrackEntry.onEnd) std::exchange(_currentTrackEntry.onEnd, {})();
  if (!CheckStacks()) PlayDefault();
}

}  // namespace TobrenUtils
