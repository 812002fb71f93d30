/*
 * Advances through the sprites by elapsed time and counts down the passes. `Setup` keeps the
 * position and the stopped state, so `Play` or `PlayFromStart` must follow to start a stopped
 * animation.
 */
#include "core/flipbook/FlipAnimation.h"

#include "engine/scene/Time.h"

FlipAnimation::FlipAnimation(std::vector<Sprite> sprites, float secPerSpr, bool playOnAwake)
    : secPerSpr(secPerSpr), sprites(std::move(sprites)), _isStop(!playOnAwake) {}

void FlipAnimation::Setup(std::vector<Sprite> frames, float seconds) {
  sprites = std::move(frames);
  secPerSpr = seconds;
  Setup();
}

void FlipAnimation::Play(int loop) {
  _isStop = false;
  loopCount = loop;
}

void FlipAnimation::PlayFromStart(int loop) {
  _elapsedSeconds = 0;
  _currentIndex = 0;
  Play(loop);
}

void FlipAnimation::Kill(bool complete) {
  Stop();
  // The callback is emptied before it runs, so it cannot fire twice and may itself set a new one.
  if (complete && onComplete) std::exchange(onComplete, {})();
}

bool FlipAnimation::OnUpdate() {
  if (_isStop || sprites.empty()) return false;
  const int count = static_cast<int>(sprites.size());
  // The remainder keeps the index in range after `Setup` has put in a shorter list.
  SetSprite(sprites[_currentIndex % count]);
  _elapsedSeconds += Time::delta();
  if (_elapsedSeconds < secPerSpr) return false;
  // Surplus time is dropped: at 0.1 seconds a sprite, a tick of 0.25 still advances one.
  _elapsedSeconds = 0;
  _currentIndex = (_currentIndex + 1) % count;
  if (_currentIndex != 0) return false;
  // A count of 1 reaches 0 and ends; `Endless` goes from -1 to -2, away from 0.
  if (--loopCount == 0) Kill(true);
  return true;
}

void FlipAnimation::OnFrame() {
  if (autoUpdate) OnUpdate();
}
