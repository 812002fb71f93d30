#pragma once

#include <array>
#include <vector>

#include "core/types/Phase.h"
#include "core/util/Lock.h"
#include "engine/sound/SoundSource.h"

/// Plays all of the game's music and effects: `Mgr::Audio().PlaySound(AudioManager::coin)`.
class AudioManager : public Component {
public:
  static constexpr int EffectSourceCount = 12;

  // The clips that several parts of the game share.
  static inline const Sound event_tap_next = "effect/event_tap_next";
  static inline const Sound text_skip = "effect/text_skip";
  static inline const Sound decisionPop = "effect/decisionPop";
  static inline const Sound showQorv = "effect/showQorv";
  static inline const Sound tapQorvButton = "effect/tapQorvButton";
  static inline const Sound eatQorvStart = "effect/eatQorvStart";
  static inline const Sound getGoldHeart = "effect/getGoldHeart";
  static inline const Sound getFeverStock = "effect/getFeverStock";
  static inline const Sound feverStarTap = "effect/feverStarTap";
  static inline const Sound fillLove = "effect/fillLove";
  static inline const Sound fullLove = "effect/fullLove";
  static inline const Sound heartTap = "effect/heartTap";
  static inline const Sound heartBig = "effect/heartBig";
  static inline const Sound heartSmall = "effect/heartSmall";
  static inline const Sound inBox = "effect/inBox";
  static inline const Sound outBox = "effect/outBox";
  static inline const Sound coin = "effect/coin";
  static inline const Sound evolve = "effect/evolve";
  static inline const Sound cheerSmall = "effect/cheerSmall";
  static inline const Sound cheerBig = "effect/cheerBig";
  static inline const Sound eat = "effect/eat";
  static inline const Sound jump = "effect/jump";
  static inline const Sound tap1 = "effect/tap1";
  static inline const Sound tap2 = "effect/tap2";
  static inline const Sound notification = "effect/notification";
  static inline const Sound ui_menu_popup_message5 = "effect/ui_menu_popup_message5";
  static inline const Sound switch1 = "effect/switch1";
  static inline const Sound switch2 = "effect/switch2";
  static inline const Sound dataAnalysis = "effect/dataAnalysis";

  static inline const Sound gameMusic1 = "music/gameMusic1";
  static inline const Sound gameMusic2 = "music/gameMusic2";
  static inline const Sound gameMusic3 = "music/gameMusic3";
  static inline const Sound gameMusic4 = "music/gameMusic4";
  static inline const Sound feverMusic = "music/feverMusic";

  float musicVolume = 0.8f;
  float soundVolume = 0.5f;
  Handle<SoundSource> musicSource;
  /// Used in turn, so one effect too many cuts the oldest short.
  std::array<Handle<SoundSource>, EffectSourceCount> playingSoundSources;

  void OnCreated() override;

  void PlaySound(const Sound& clip, float volume = 1);
  /// On the caller's own source, which `SetMuteSound` does not reach.
  void PlaySound(const Sound& clip, SoundSource& source, float volume = 1, float pitch = 1,
                 float delay = 0) const;
  /// Stops the effect started last.
  void StopSound();
  void SetMuteSound(bool isMuted = true);

  /// While anybody holds a token, the calls down to `UnPauseGameMusic` do nothing.
  [[nodiscard]] Lock LockAudio() { return _locks.Take(); }
  void Unlock(Lock token) { _locks.Release(token); }
  bool isLocked() const { return _locks.isLocked(); }

  void PlayMusic(const Sound& clip, bool loop = true) { PlayMusic(clip, 1.f, loop); }
  void PlayMusic(const Sound& clip, float factor, bool loop = true);
  /// Takes the place of the phase music until `StopFurnitureMusic`; the piece started last is heard.
  void PlayFurnitureMusic(const Sound& clip, float factor, bool loop = true);
  /// Graduation has its own music whatever the furniture plays.
  void PlayPhaseMusic(Phase phase);
  void PlayCurrentPhaseMusic();
  void StopGameMusic();
  void PauseGameMusic();
  void UnPauseGameMusic();

  void StopFurnitureMusic(const Sound& clip);
  /// The music plays on in silence.
  void FadeOutMusic(float seconds) { musicSource->FadeTo(0, seconds); }
  void FadeInMusic(float seconds) { musicSource->FadeTo(musicVolume, seconds); }
  void SetMuteMusic(bool isMuted = true) { musicSource->mute = isMuted; }

private:
  int _currentPlayingIndex = 0;
  std::vector<Sound> _furnitureMusic;
  LockSet _locks;
};
