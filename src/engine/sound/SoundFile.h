#pragma once

#include <span>
#include <vector>

#include <sndfile.hh>

#include "engine/files/Paths.h"
#include "engine/sound/Sound.h"

/// A clip's file, open for decoding.
class SoundFile {
public:
  static Path PathOf(std::string_view name) {
    return Paths::content() / "sound" / (std::string(name) + ".ogg");
  }

  explicit SoundFile(const Sound& sound) : _file(PathOf(sound.name()).string()) {}

  bool isValid() const { return _file.error() == 0 && _file.frames() > 0 && _file.channels() <= 2; }
  bool isStereo() const { return _file.channels() == 2; }
  int sampleRate() const { return _file.samplerate(); }
  float length() const { return static_cast<float>(_file.frames()) / static_cast<float>(sampleRate()); }

  /// The next samples, at most so many seconds of them; empty at the end. Valid until the next call.
  std::span<const float> Read(float seconds) {
    const auto frames = static_cast<sf_count_t>(seconds * static_cast<float>(sampleRate()));
    _samples.resize(frames * _file.channels());
    return std::span(_samples).first(_file.readf(_samples.data(), frames) * _file.channels());
  }

  void Rewind() { _file.seek(0, SEEK_SET); }

private:
  SndfileHandle _file;
  std::vector<float> _samples;
};
