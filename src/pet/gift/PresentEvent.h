#pragma once

#include "core/tables/Gift.h"
#include "pet/focus/FocusEvent.h"

/// A gift is thrown to the character in focus, who takes it or turns it down.
class PresentEvent : public FocusEvent {
public:
  /// How many affection levels the last gift passed, for the affection event.
  static inline int passedMilestoneCounter = 0;

  PresentEvent() : FocusEvent(StateType::Present) {}

  /// The arc from `start` over the height `top` to `end`, for `t` from 0 to 1.
  static Vec3 GetPositionOnParabola(float t, Vec3 start, float top, Vec3 end);

protected:
  Routine<> OnEventStart() override;

private:
  const CharaGift& charaGift() const;
  MsgContext GiftContext(ContextType type) const;
  bool IsRefused() const;
  Routine<> Throw();
  void ParabolaMove(Node& picture);
  Routine<> Refuse();
  Routine<> Accept();
  void ShowLoveGain(int love, JoyType joy);
  void HandOver(int love);
  void Leave();
};
