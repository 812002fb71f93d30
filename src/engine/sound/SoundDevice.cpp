/*
 * Opens the OpenAL device in the background and plays clips through voices. A clip of up to
 * LongestKeptSeconds is loaded whole into a buffer that all its voices share; a longer one is
 * streamed in chunks, which Update must keep refilling. A voice needs a current context, so isOpen
 * has to have returned true before one is made.
 */
#include "engine/sound/SoundDevice.h"

#include <future>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/base/Log.h"
#include "engine/sound/SoundFile.h"

namespace {

constexpr float LongestKeptSeconds = 5;
constexpr float StreamChunkSeconds = 0.2f;

// Valid until isOpen or the destructor takes the result. The opening thread writes `device`, so it
// may be read here only after get().
std::future<ALCcontext*> opening;
ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::map<std::string, ALuint> keptBuffers;

bool Fill(ALuint buffer, SoundFile& file, float seconds) {
  const std::span<const float> samples = file.Read(seconds);
  if (samples.empty()) return false;
  alBufferData(buffer, file.isStereo() ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), file.sampleRate());
  return true;
}

ALuint KeptBuffer(const Sound& sound) {
  const auto [entry, isNew] = keptBuffers.try_emplace(sound.name());
  if (isNew) {
    SoundFile file(sound);
    alGenBuffers(1, &entry->second);
    if (file.isValid()) Fill(entry->second, file, file.length());
  }
  return entry->second;
}

ALint Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

// On a thread of its own, since looking for a sound card can take seconds.
SoundDevice::SoundDevice() {
  // Set before the thread starts, since OpenAL Soft reads it while opening. The minus rules out
  // JACK, the trailing comma keeps the other drivers, and a value already in the environment
  // stands.
  setenv("ALSOFT_DRIVERS", "-jack,", /*overwrite=*/0);
  opening = std::async(std::launch::async, [] {
    device = alcOpenDevice(nullptr);
    return device ? alcCreateContext(device, nullptr) : nullptr;
  });
}

SoundDevice::~SoundDevice() {
  // Waits for an opening still under way, so that its device and context are released too.
  if (opening.valid()) context = opening.get();
  keptBuffers.clear();  // They go with the device.
  alcMakeContextCurrent(nullptr);
  if (context) alcDestroyContext(std::exchange(context, nullptr));
  if (device) alcCloseDevice(std::exchange(device, nullptr));
}

bool SoundDevice::isOpen() {
  // Polls without blocking, so the answer is false while the device is still opening. get()
  // empties the future, so this block runs once and the warning comes once.
  if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    context = opening.get();
    alcMakeContextCurrent(context);
    if (!context) Log::Warning("no sound device; playing in silence");
  }
  return context != nullptr;
}

void SoundDevice::SetSuspended(bool isSuspended) {
  if (isOpen()) (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

Voice::Voice(const Sound& sound, bool isLooping) : _isLooping(isLooping) {
  alGenSources(1, &_source);
  if (sound.length() <= LongestKeptSeconds) {
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(KeptBuffer(sound)));
    alSourcei(_source, AL_LOOPING, isLooping);
    return;
  }
  // AL_LOOPING stays off here, as it would repeat the queued chunks; QueueMore loops by rewinding
  // the file.
  _stream = std::make_unique<SoundFile>(sound);
  alGenBuffers(std::size(_streamBuffers), _streamBuffers);
  for (const ALuint buffer : _streamBuffers) QueueMore(buffer);
}

Voice::~Voice() {
  if (!SoundDevice::isOpen()) return;
  alDeleteSources(1, &_source);
  if (_stream) alDeleteBuffers(std::size(_streamBuffers), _streamBuffers);
}

bool Voice::QueueMore(unsigned buffer) {
  if (!_stream->isValid()) return false;
  bool isFilled = Fill(buffer, *_stream, StreamChunkSeconds);
  // Rewinds once only, so a file without samples gives false instead of looping for ever.
  if (!isFilled && _isLooping) {
    _stream->Rewind();
    isFilled = Fill(buffer, *_stream, StreamChunkSeconds);
  }
  if (isFilled) alSourceQueueBuffers(_source, 1, &buffer);
  return isFilled;
}

bool Voice::Update(float gain, float pitch, bool isPaused) {
  alSourcef(_source, AL_GAIN, gain);
  alSourcef(_source, AL_PITCH, pitch);
  const ALint state = Query(_source, AL_SOURCE_STATE);
  // Played chunks are refilled before the queue is counted below, so an empty queue means that the
  // clip has no more to give.
  for (int played = _stream ? Query(_source, AL_BUFFERS_PROCESSED) : 0; played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(_source, 1, &buffer);
    QueueMore(buffer);
  }
  // A stream that stopped with more to come has only run dry during a long frame.
  if (state == AL_STOPPED && (!_stream || Query(_source, AL_BUFFERS_QUEUED) == 0)) return false;
  if (isPaused && state == AL_PLAYING) alSourcePause(_source);
  // Starts a new voice, resumes a paused one, and restarts a stream that ran dry.
  if (!isPaused && state != AL_PLAYING) alSourcePlay(_source);
  return true;
}
