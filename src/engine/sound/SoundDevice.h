#pragma once

#include <memory>

#include "engine/sound/Sound.h"

class SoundFile;

/// The speakers, for as long as this object lives. Without one, or without a sound card, sources keep
/// their state and time in silence.
class SoundDevice {
public:
  SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  static bool isOpen();
  /// Stops all mixing, and with it all use of the processor.
  static void SetSuspended(bool isSuspended);
};

/// One clip sounding on the open device. Short clips are decoded once and kept; long ones are streamed.
class Voice {
public:
  Voice(const Sound& sound, bool isLooping);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  /// Call every frame. False once a clip that does not loop has ended.
  bool Update(float gain, float pitch, bool isPaused);

private:
  bool QueueMore(unsigned buffer);

  unsigned _source = 0;
  unsigned _streamBuffers[4] = {};
  std::unique_ptr<SoundFile> _stream;
  bool _isLooping;
};
