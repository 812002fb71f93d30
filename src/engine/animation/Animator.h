#pragma once

#include <map>

#include "engine/animation/Poser.h"

/// Plays a file of content/clips on the nodes below its own, in game time.
class Animator : public Component {
public:
  float speed = 1;
  /// A clip passed one of its events.
  Signal<const std::string&> onEvent;

  explicit Animator(const std::string& setName) : Animator(AnimationSet::Load(setName)) {}
  /// The set must outlive the animator.
  explicit Animator(const AnimationSet& set);

  /// Stays set until a transition takes it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  void Play(std::string_view state, float normalizedTime = 0, int layer = 0);
  const std::string& stateName(int layer = 0) const { return _playheads.at(layer).clip->name; }
  float stateLength(int layer = 0) const { return _playheads.at(layer).clip->length; }
  /// Passes 1 at the end of the first round.
  float normalizedTime(int layer = 0) const { return _playheads.at(layer).time / stateLength(layer); }

  void OnLateFrame() override;

private:
  struct Playhead {
    const AnimationLayer* layer;
    const Clip* clip;
    float time = 0;
  };

  void TakeTransition(Playhead& head);
  void Advance(Playhead& head);

  std::vector<Playhead> _playheads;
  std::map<std::string, float, std::less<>> _parameters;
  Poser _poser;
};

/// Plays the first clip of a file of content/clips once, as a cut scene.
class Timeline : public Component {
public:
  Signal<const std::string&> onEvent;
  /// At its end, and when it is skipped.
  Signal<> onStopped;

  void Play(const std::string& setName) { Play(AnimationSet::Load(setName).layers.front().states.front()); }
  /// The clip must outlive the playing.
  void Play(const Clip& clip);
  /// Skips to the last pose, without the events on the way.
  void Stop();
  bool isPlaying() const { return _clip != nullptr; }

  void OnLateFrame() override;

private:
  const Clip* _clip = nullptr;
  float _time = 0;
  Poser _poser;
};
