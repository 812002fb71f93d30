#pragma once

#include "core/save/data/TrainingData.h"
#include "core/tables/TrainingInfo.h"
#include "core/util/SecsTimer.h"
#include "engine/sound/Sound.h"
#include "flow/state/State.h"

class Character;
class Canvas;
class UIText;

namespace Vorlapet {

/// The card that names the lesson as it begins. It hides itself when it has played.
class TrainingTitle : public Component {
public:
  /// Plays at once, with the cooking class's words, when it is created.
  bool startOnCreation = false;

  void Play(std::string_view header, std::string_view text);
  void OnPlayEnd();
  bool isPlaying() const;

  void OnCreated() override;

private:
  Handle<Node> _card;
  Handle<UIText> _headerTextUI, _descriptionTextUI;
  Handle<Canvas> _canvas;
};

/// A lesson, which runs in a scene of its own beside the current state. Its clock counts the lesson's
/// time down once a second while it runs; what the player scores fills the pet's gauge.
class TrainingState : public State, public SecsTimeReceiver {
public:
  const TrainingType trainingType;
  /// Loops while the lesson lasts.
  Sound music;
  Handle<TrainingTitle> title;
  /// Where the pet stands.
  Handle<Node> characterPos;
  double startTime = 0;
  bool isStopTimer = true;
  int totalGuage = 0;

  explicit TrainingState(TrainingType type) : State(StateType::Training), trainingType(type) {}

  const TrainingInfo& trainingInfo();
  SecsTimer& secsTimer();

  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;
  void OnUpdate() override;
  /// Only the ticks count, so going away costs the lesson no time.
  void OnAppUnfocus() override {}
  void OnSecsUpdate() override;

  Routine<> PlayTitle();
  void StartTimer();
  /// Saves the time left.
  void StopTimer();
  void AddGuage(int points);

  bool isEndProc() const { return _isEndProc; }
  Character& character() const;
  /// Starts decoding on other threads what the hidden room shows once the lesson ends and it is back.
  void ReadRoomAhead() const;

private:
  void ShowRoom(bool isShown) const;

  const TrainingInfo* _trainingInfo = nullptr;
  Handle<SecsTimer> _secsTimer;
  bool _isEndProc = false;
};

}  // namespace Vorlapet
