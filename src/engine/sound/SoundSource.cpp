/*
 * Keeps a clock in seconds for one clip and lets a voice sound once that clock reaches zero, so a
 * clip ends on time even in silence.
 */
#include "engine/sound/SoundSource.h"

#include "engine/tween/Tweener.h"

void SoundSource::Play(float delaySeconds) {
  Stop();
  _length = clip.length();
  if (_length == 0) return;
  _playing = clip;
  _position = -std::max(delaySeconds, 0.0f);
}

void SoundSource::Stop() {
  _playing = {};
  _voice.reset();
  _isPaused = false;
}

Tween SoundSource::FadeTo(float targetVolume, float seconds) {
  Tweens::Kill(*this);
  return tween()
      .Value(volume, targetVolume, seconds, [this](float value) { volume = value; })
      .SetTarget(*this);
}

void SoundSource::OnLateFrame() {
  if (!_playing) return;
  if (!_voice && _position >= 0 && SoundDevice::isOpen()) _voice = std::make_unique<Voice>(_playing, loop);
  // The delay runs at normal speed: at pitch 2, one second of it still takes one second.
  if (!_isPaused) _position += Time::Step * (_position < 0 ? 1 : pitch);
  const bool goesOn =
      _voice ? _voice->Update(mute ? 0 : volume, pitch, _isPaused) : loop || _position < _length;
  if (!goesOn) Stop();
}
