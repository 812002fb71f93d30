#pragma once

#include "core/util/Timer.h"
#include "engine/scene/Handle.h"

class Character;
class Main;
class SerifWindow;
namespace Vorlapet {
class State;
}

/// Every ten seconds or so, the pet mutters something about a word it once ate.
class CharaTweetManager {
public:
  void Reset();
  void OnUpdate(Vorlapet::State& state);
  void OnExit(Vorlapet::State& state);

private:
  void Begin(Main& main);
  void FinishWhenRead();
  void Finish();

  Timer _tweetTimer, _tweetFinishTimer;
  bool _isTalking = false;
  Handle<Character> _talkingChara;
  Handle<SerifWindow> _currentSerif;
};
