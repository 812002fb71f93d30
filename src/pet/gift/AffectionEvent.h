#pragma once

#include "pet/focus/FocusEvent.h"

class FadeGroup;
class ParticleSystem;
class SoundSource;

/// Under a spotlight, the character celebrates each affection level that a gift has earned, and gives
/// something back.
class AffectionEvent : public FocusEvent {
public:
  AffectionEvent() : FocusEvent(StateType::Affection) {}

  void OnCreated() override;

protected:
  Routine<> OnEventStart() override;

private:
  void BuildSpotlight();
  void BuildCanvas();
  Routine<> PlayEffect();
  Routine<> FinishEffect();
  /// Rewards the next level.
  Routine<> AffectionEventProcess();
  RewardColumns Grant(int level);
  Routine<> ShowReward(RewardColumns reward);
  static const SerifBase* ChooseSerif1(int level, MsgContext& context);
  static const SerifBase* ChooseGiftToPlayerSerif(MsgContext& context);

  Handle<Node> _spotlight;
  Handle<FadeGroup> _headerText;
  Handle<ParticleSystem> _confetti;
  Handle<SoundSource> _audioSource;
};
