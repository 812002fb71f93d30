#pragma once

#include <array>

#include "engine/kit/Kit.h"

class NumberUpUI;
class ParticleSystem;
class SoundSource;

/// A character's bond: its points, and a bar from the last milestone to the next.
class AffectionUI : public Component {
public:
  float increaseDuration = 0.75f;
  float reachPoseDuration = 0.5f;
  float backDuration = 0.25f;

  void UpdateUI(int love, int previous, int next);
  /// The top level, whose milestones are one and the same, shows a full bar.
  void UpdateFillUI(int love, int previous, int next);
  /// Counts up through every milestone on the way, replacing a count that is running.
  void PlayIncrease(int level, int from, int to);
  void ShowJoyEffect(float multiplier);
  /// The sources take turns, so that no sound cuts another off.
  void PlaySound(const Sound& clip);

  bool IsPlaying() const { return _tween.isActive(); }
  float fill() const { return _bar->value; }

  void OnCreated() override;

private:
  void AppendMilestone(int from, int milestone);
  void AppendRemainder(int from, int to, int previous, int next);
  Tween CountTween(int from, int to);
  Tween ScaleTween(float duration);

  Handle<Node> _heart;
  Handle<UIText> _affText, _joyEffectText;
  Handle<GaugeBar> _bar;
  Handle<ParticleSystem> _increaseEffect, _reachEffect, _joyEffect;
  Handle<NumberUpUI> _numberUp;
  std::array<Handle<SoundSource>, 3> _audioSources;
  size_t _currentAudioSourceIndex = 0;
  Tween _tween, _joyTween;
};
