#pragma once

#include "flow/state/Event.h"

class ParticleSystem;
class SaveManager;
class SpriteRenderer;

/// The end of a lesson: the pet gains a point on the lesson's axis, and the lesson's scene closes.
class TrainingEndEvent : public Vorlapet::Event {
public:
  TrainingEndEvent() : Event(StateType::TrainingEnd) {}

  /// Ends, with its raise, a lesson that the last run paid for and never finished.
  static void SettleCutOffLesson(SaveManager& save);

  void OnCreated() override;

protected:
  Routine<> OnEventStart() override;

private:
  void ShowSparkle(TrainingType lesson, Character& pet);
  void ShowBubble(TrainingType lesson, Character& pet);
  void ShowAxisCard(const TrainingInfo& row, const Param& before, const Param& after);
  void HideAll();

  Handle<ParticleSystem> _sparkEffect;
  Handle<Node> _fukidashi;
  Handle<SpriteRenderer> _fukidashiIcon, _fukidashiBlur;
  Handle<Node> _axisCard;
  Handle<Node> _axisRows;
};
