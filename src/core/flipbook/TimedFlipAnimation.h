#pragma once

#include "core/flipbook/FlipDisplay.h"

namespace TobrenUtils {

/// A named event on one frame.
struct FlipAnimationEventTrigger {
  int index = 0;
  std::string name;

  auto operator<=>(const FlipAnimationEventTrigger& other) const { return index <=> other.index; }
};

/// One clip. Its triggers are in the order of their frames.
struct FlipAnimInfo {
  std::vector<Sprite> sprites;
  std::vector<FlipAnimationEventTrigger> triggers;
  float secPerFrame = 0.1f;
};

/// A flip-book that runs by game time and fires named events on frames.
class FlipAnimation : public Component {
public:
  static constexpr int Endless = -1;

  bool playOnStart = false;
  bool autoUpdate = true;
  /// Called once, after the last pass.
  Action onComplete;
  std::function<void(const std::string&)> onEventTriggered;

  int currentIndex() const { return _currentIndex; }
  bool isPaused() const { return _isPaused; }

  virtual void Setup() {}
  /// These three rewind.
  void SetSprites(std::vector<Sprite> sprites) { SetSprites(std::move(sprites), _secPerSpr); }
  void SetSprites(std::vector<Sprite> sprites, float secPerSpr);
  void Set(const FlipAnimInfo& clip);
  void SetTriggers(std::vector<FlipAnimationEventTrigger> triggers, bool noSort = false);
  void SetSecPerSpr(float seconds) { _secPerSpr = seconds; }
  /// Passes for each play; 0 or below is endless.
  void SetLoopCount(int count) { _loopCount = _leftLoopCount = count; }

  /// Goes on from the current frame, with all its passes ahead of it again.
  void Play();
  void Pause() { _isPaused = true; }
  void Toggle() { _isPaused ? Play() : Pause(); }
  void Restart();
  void PlayOnce();
  void Rewind();
  void Kill(bool complete);

  /// Aims at the first trigger from `start` on that is not behind the current frame, else at the first of
  /// all.
  void CheckNextEventTrigger(int start);
  void CheckTriggerFired();

  /// One tick; late ones are not caught up. True when it wrapped to the first frame.
  bool OnUpdate();
  void OnFirstFrame() override;
  void OnFrame() override;

protected:
  virtual void SetSprite(const Sprite& sprite) = 0;

private:
  void ShowCurrent();

  float _secPerSpr = 0.1f;
  int _loopCount = Endless, _leftLoopCount = Endless;
  std::vector<Sprite> _sprites;
  std::vector<FlipAnimationEventTrigger> _triggers;
  double _nextUpdateSeconds = 0;
  int _currentIndex = 0;
  bool _isPaused = true;
  int _nextEventTriggerIndex = -1;
};

using FlipAnimImage = FlipOnImage<FlipAnimation>;
using FlipAnimSprRenderer = FlipOnSpriteRenderer<FlipAnimation>;
using FlipAnimMaterial = FlipOnMaterial<FlipAnimation>;

}  // namespace TobrenUtils
