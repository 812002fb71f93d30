#pragma once

#include "core/types/Phase.h"
#include "engine/kit/Kit.h"

class Camera;
class OneCharaData;
class ParticleSystem;
struct TryingAccessoryInfo;

/// The road of a life, with a sign for each phase: the pet drives from the last one to the next. Any tap
/// hurries it along.
class PhaseNoteUI : public Component {
public:
  void SetScreenCamera(Handle<Camera> camera);
  void SetPassenger(std::shared_ptr<OneCharaData> record, std::shared_ptr<TryingAccessoryInfo> outfit);

  /// Starts reading its large pictures on another thread, for a note that is about to be shown, so that its
  /// first frame does not decode them all.
  static void ReadAhead();
  /// Call it with the interface locked. Ends at once while another showing runs.
  Routine<> Show(Phase next);
  void OnSkipPressed();
  /// For developers.
  void TestStart() { StartRoutine(Show(Phase::Kessan)); }

  void OnCreated() override;
  void OnFrame() override;

private:
  kit::Widget Car();
  kit::Widget Celebration();
  Routine<> Drive(Phase next);
  Routine<> Celebrate();
  Routine<> WaitForSecondsOrSkip(float seconds);
  /// In phases: 1.5 is halfway between the second sign and the third.
  void SetProgress(float progress);

  Handle<FadeGroup> _fade;
  Handle<Node> _clouds, _hills, _road, _carBody, _seat, _shuku, _skipBtn;
  std::array<Handle<Node>, 2> _wheels;
  std::array<Handle<Node>, 5> _signs;
  Handle<GaugeBar> _track;
  Handle<ParticleSystem> _exhaust;
  bool _isShowing = false, _skipPressed = false;
};
