#pragma once

#include "engine/scene/Time.h"
#include "flow/Mgr.h"

/// While an ad has the screen: no music, and input that works whatever locks its caller holds.
class [[nodiscard]] FullScreenScope {
public:
  FullScreenScope() {
    _audio->PauseGameMusic();
    Time::scale = 1;
  }
  FullScreenScope(const FullScreenScope&) = delete;

  ~FullScreenScope() {
    Time::scale = 1;
    if (_audio) _audio->UnPauseGameMusic();
  }

private:
  Handle<AudioManager> _audio = Mgr::Audio();
  UIManager::ForceScope _forceUnlock = Mgr::UI().ForceUnlocked();
};
