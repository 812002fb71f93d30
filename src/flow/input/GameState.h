#pragma once

#include "core/util/Lock.h"
#include "core/util/SecsTimer.h"

/// The locks that keep taps away from the room, and the game-wide seconds ticker.
class GameState : public Component {
public:
  /// The gift box holds something.
  bool hasPresent = false;

  void Setup();
  void OnReset() { _secsTimer->OnReset(); }

  [[nodiscard]] Lock LockTap() { return _tapLocks.Take(); }
  void UnlockTap(Lock token) { _tapLocks.Release(token); }
  void UnlockAll() { _tapLocks.Clear(); }
  bool isTapLocked() const { return _tapLocks.isLocked(); }

  void AddSecsReceiver(Component& receiver) { _secsTimer->AddListener(receiver); }
  void RemoveSecsReceiver(Component& receiver) { _secsTimer->RemoveListener(receiver); }

  void OnCreated() override;

private:
  Handle<SecsTimer> _secsTimer;
  LockSet _tapLocks;
};
