#pragma once

#include "core/util/Lock.h"
#include "core/util/Timer.h"
#include "flow/main/MainState.h"

class Bounds2D;
class FadeGroup;

/// Nineteen seconds of night in which stars fall, each worth a heart. Gauges that fill meanwhile wait for
/// the main state, and boosts do not run down.
class FeverNight : public MainState {
public:
  FeverNight() : MainState(StateType::Fever) {}

  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;
  void OnUpdate() override;
  void OnAppUnfocus() override {}
  void OnAppFocus() override {}
  bool OnGuageMax() override { return false; }
  bool OnFeverGuageMax() override { return false; }
  void OnMenuExit(bool /*isEvent*/) override {}
  void OnPopupAllClosed() override {}

  void OnCreated() override;
  void OnDestroyed() override;

private:
  void ClearRoom();
  void RestoreInterface();
  void PlayTitle();
  Vec3 GetCreatePosition() const;
  void SetNextGenTime() { _nextStar.SetRandomSeconds(0.08f, 0.2f); }

  Handle<FadeGroup> _night;
  Handle<Node> _title;
  Handle<Bounds2D> _createBounds;
  Timer _nextStar, _end;
  Lock _audioLock;
};
