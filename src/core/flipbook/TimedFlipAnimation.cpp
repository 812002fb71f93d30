/*
 * Steps through a list of sprites by game time, handing each to SetSprite, which a display
 * subclass implements. Setting the sprites rewinds and pauses; Play arms the clock, and OnUpdate
 * then advances one frame per due tick, checks the trigger aimed at and counts the passes down.
 */
#include "core/flipbook/TimedFlipAnimation.h"

#include "engine/scene/Time.h"

namespace TobrenUtils {

void FlipAnimation::SetSprites(std::vector<Sprite> sprites, float secPerSpr) {
  _sprites = std::move(sprites);
  _secPerSpr = secPerSpr;
  // Before Rewind, which shows frame 0: the material variant ignores sprites until its copy
  // exists.
  Setup();
  Rewind();
}

void FlipAnimation::Set(const FlipAnimInfo& clip) {
  SetSprites(clip.sprites, clip.secPerFrame);
  SetTriggers(clip.triggers, true);
}

void FlipAnimation::SetTriggers(std::vector<FlipAnimationEventTrigger> triggers, bool noSort) {
  _triggers = std::move(triggers);
  // By insertion, so that triggers on one frame keep their order.
  for (auto next = _triggers.begin(); !noSort && next != _triggers.end(); ++next) {
    // The part before next is sorted, and next is rotated in behind its equals: frames 3, 1, 3
    // become 1, 3, 3.
    std::rotate(std::upper_bound(_triggers.begin(), next, *next), next, next + 1);
  }
  CheckNextEventTrigger(0);
}

void FlipAnimation::Play() {
  _isPaused = false;
  _leftLoopCount = _loopCount;
  _nextUpdateSeconds = Time::now() + _secPerSpr;
  ShowCurrent();
}

void FlipAnimation::Restart() {
  Rewind();
  Play();
}

void FlipAnimation::PlayOnce() {
  Restart();
  // After Restart, whose Play refills the counter from the old loop count. The 1 stays for later
  // plays.
  SetLoopCount(1);
}

void FlipAnimation::Rewind() {
  _currentIndex = 0;
  _isPaused = true;
  _leftLoopCount = _loopCount;
  ShowCurrent();
  CheckNextEventTrigger(0);
}

void FlipAnimation::Kill(bool complete) {
  Pause();
  if (!complete) return;
  _leftLoopCount = _loopCount;
  if (onComplete) std::exchange(onComplete, {})();
}

void FlipAnimation::CheckNextEventTrigger(int start) {
  const int count = static_cast<int>(_triggers.size());
  int next = std::max(start, 0);
  while (next < count && _triggers[next].index < _currentIndex) ++next;
  // With triggers on frames 2 and 5, a start of 2 is past the end and aims at entry 0 for the next
  // pass; -1 means there are none.
  _nextEventTriggerIndex = count == 0 ? -1 : next < count ? next : 0;
}

void FlipAnimation::CheckTriggerFired() {
  if (_nextEventTriggerIndex < 0) return;
  // A copy, since the listener may start another clip.
  const auto [frame, name] = _triggers[_nextEventTriggerIndex];
  if (frame != _currentIndex) return;
  if (onEventTriggered) onEventTriggered(name);
  CheckNextEventTrigger(_nextEventTriggerIndex + 1);
}

bool FlipAnimation::OnUpdate() {
  if (_isPaused || _sprites.empty() || Time::now() <= _nextUpdateSeconds) return false;
  _nextUpdateSeconds = Time::now() + _secPerSpr;
  _currentIndex = (_currentIndex + 1) % static_cast<int>(_sprites.size());
  CheckTriggerFired();
  // A count of 1 reaches 0 at the first wrap, and the return skips ShowCurrent, so the last sprite
  // stays on screen though the index is 0. Endless starts at -1 and counts away from 0.
  if (_currentIndex == 0 && --_leftLoopCount == 0) {
    Kill(true);
    return true;
  }
  ShowCurrent();
  return _currentIndex == 0;
}

void FlipAnimation::OnFirstFrame() {
  if (playOnStart) Play();
}

void FlipAnimation::OnFrame() {
  if (autoUpdate) OnUpdate();
}

void FlipAnimation::ShowCurrent() {
  if (!_sprites.empty()) SetSprite(_sprites[_currentIndex]);
}

}  // namespace TobrenUtils
