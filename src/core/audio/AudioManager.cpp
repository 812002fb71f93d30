/*
 * Plays music through one source and effects through a ring of sources, all made in OnCreated,
 * which must run before any other call. Music requests pass the lock test before they reach the
 * music source; effects ignore the lock. Furniture pieces are kept in a list whose last entry
 * stands in for the phase music, and removing that entry falls back to the piece before it or to
 * the phase.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/save/SaveManager.h"
#include "engine/scene/Node.h"

namespace {

Sound MusicOf(Phase phase) {
  switch (phase) {
    case Phase::Yosho1:
    case Phase::Yosho2:
      return AudioManager::gameMusic1;
    case Phase::Shishun:
      return AudioManager::gameMusic2;
    case Phase::Kessan:
      return AudioManager::gameMusic3;
    case Phase::Sotsugyo:
      return AudioManager::gameMusic4;
  }
  return {};
}

}  // namespace

void AudioManager::OnCreated() {
  musicSource = node().AddChild("music").Add<SoundSource>();
  for (auto& source : playingSoundSources) source = node().AddChild("effect").Add<SoundSource>();
}

void AudioManager::PlaySound(const Sound& clip, float volume) {
  // Steps before playing, so the index stays on the effect started last, which is the one
  // StopSound stops. After 11 comes 0.
  _currentPlayingIndex = (_currentPlayingIndex + 1) % EffectSourceCount;
  PlaySound(clip, *playingSoundSources[_currentPlayingIndex], volume);
}

void AudioManager::PlaySound(const Sound& clip, SoundSource& source, float volume, float pitch,
                             float delay) const {
  source.clip = clip;
  source.pitch = pitch;
  // With soundVolume at 0.5, a clip asked for at 0.6 plays at 0.3.
  source.volume = soundVolume * volume;
  source.Play(std::max(delay, 0.f));
}

void AudioManager::StopSound() {
  playingSoundSources[_currentPlayingIndex]->Stop();
}

void AudioManager::SetMuteSound(bool isMuted) {
  for (const auto& source : playingSoundSources) source->mute = isMuted;
}

void AudioManager::PlayMusic(const Sound& clip, float factor, bool loop) {
  if (isLocked()) return;
  musicSource->clip = clip;
  musicSource->loop = loop;
  musicSource->volume = musicVolume * factor;
  musicSource->Play();
}

void AudioManager::PlayFurnitureMusic(const Sound& clip, float factor, bool loop) {
  if (isLocked()) return;
  _furnitureMusic.push_back(clip);
  PlayMusic(clip, factor, loop);
}

void AudioManager::PlayPhaseMusic(Phase phase) {
  const bool isFurnitureHeard = !_furnitureMusic.empty() && phase != Phase::Sotsugyo;
  // A clip that tests false starts nothing, and the music of the moment plays on.
  if (const Sound clip = isFurnitureHeard ? _furnitureMusic.back() : MusicOf(phase)) PlayMusic(clip);
}

void AudioManager::PlayCurrentPhaseMusic() {
  const auto pet = SaveManager::Instance().chara().mainCharaData();
  PlayPhaseMusic(pet ? pet->phaseType() : Phase::Yosho1);
}

void AudioManager::StopGameMusic() {
  if (!isLocked()) musicSource->Stop();
}

void AudioManager::PauseGameMusic() {
  if (!isLocked()) musicSource->Pause();
}

void AudioManager::UnPauseGameMusic() {
  if (!isLocked()) musicSource->UnPause();
}

void AudioManager::StopFurnitureMusic(const Sound& clip) {
  const auto found = std::ranges::find(_furnitureMusic, clip);
  if (found == _furnitureMusic.end()) return;
  // Must be worked out before the erase, which invalidates `found`. Removing a piece that is not
  // last leaves the music alone.
  const bool wasHeard = found + 1 == _furnitureMusic.end();
  _furnitureMusic.erase(found);
  if (wasHeard) PlayCurrentPhaseMusic();
}
