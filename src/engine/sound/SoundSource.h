#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/SoundDevice.h"
#include "engine/tween/Tween.h"

/// Plays one clip at a time, in unscaled time. It falls silent when its node is deactivated.
class SoundSource : public Component {
public:
  Sound clip;
  float volume = 1;
  float pitch = 1;
  /// Read by Play.
  bool loop = false;
  bool mute = false;

  /// From the start of `clip`.
  void Play(float delaySeconds = 0);
  void Stop();
  void Pause() { _isPaused = true; }
  void UnPause() { _isPaused = false; }
  bool isPlaying() const { return _playing && !_isPaused; }
  /// Replaces a running fade.
  Tween FadeTo(float targetVolume, float seconds);

  void OnLateFrame() override;
  void OnDisabled() override { Stop(); }

private:
  Sound _playing;
  std::unique_ptr<Voice> _voice;
  /// Seconds into the clip; negative during the delay.
  float _position = 0;
  float _length = 0;
  bool _isPaused = false;
};
