#pragma once

#include "core/flipbook/FlipDisplay.h"

/// Shows its sprites in turn, for a number of passes or endlessly, on whatever a subclass puts them on.
class FlipAnimation : public Component {
public:
  static constexpr int Endless = -1;

  float secPerSpr;
  std::vector<Sprite> sprites;
  /// Passes still to play; 0 or below is endless.
  int loopCount = Endless;
  /// Off for an owner that calls `OnUpdate` itself.
  bool autoUpdate = true;
  /// Called once, after the last pass.
  Action onComplete;

  explicit FlipAnimation(std::vector<Sprite> sprites = {}, float secPerSpr = 0.1f, bool playOnAwake = false);

  int currentIndex() const { return _currentIndex; }
  bool isStop() const { return _isStop; }

  /// None of these restarts or shows a frame.
  virtual void Setup() {}
  void Setup(std::vector<Sprite> frames) { Setup(std::move(frames), secPerSpr); }
  void Setup(std::vector<Sprite> frames, float seconds);

  /// Goes on from where it was.
  void Play(int loop);
  void PlayFromStart(int loop);
  void PlayOnce() { PlayFromStart(1); }
  void Stop() { _isStop = true; }
  void Kill(bool complete);

  /// One tick, which advances at most one frame. True when it wrapped to the first.
  bool OnUpdate();
  void OnFrame() override;

protected:
  virtual void SetSprite(const Sprite& sprite) = 0;

private:
  float _elapsedSeconds = 0;
  int _currentIndex = 0;
  bool _isStop;
};

/// A reusable list of frames.
struct FlipAnimInfo {
  std::vector<Sprite> sprites;
};

using FlipAnimImage = FlipOnImage<FlipAnimation>;
using FlipAnimSprRenderer = FlipOnSpriteRenderer<FlipAnimation>;
using FlipAnimMaterial = FlipOnMaterial<FlipAnimation>;
