#pragma once

#include "activities/events/EventSquareInnerPanelUI.h"
#include "flow/state/State.h"

class Fortune;
class SugorokuButton;

/// The held event's square: its title, the days left, the player's candies, its fortunes and its shop,
/// to the event's own music.
class EventSquareState : public Vorlapet::State {
public:
  Handle<EventSquareInnerPanelUI> innerPanel;
  Handle<UIText> headerTextUI;
  int currentEventId = -1;
  std::vector<std::shared_ptr<Fortune>> currentEventFortunes;
  bool isChangeBgmActive = false;

  EventSquareState() : State(StateType::EventSquare) {}

  /// The fortune sets of that event that are on offer now, in their order.
  static std::vector<std::shared_ptr<Fortune>> HeldFortunesOf(int eventId);

  void OnCreated() override;
  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;

  void UpdateUI();
  void OnGoToFortuneButtonClicked();
  void OnClosePressed();
  /// Home, with that menu open; false when the square is being left already.
  bool LeaveFor(int menuIndex);

private:
  void PlayEventMusic(const QorvEventInfo& event);
  Routine<> SwitchMusic(Sound clip);
  /// Home, or to `place`, with that menu open (on that fortune set, for the fortune menu).
  Routine<> FadeOut(int menuIndex, StateType place = StateType::Main,
                    std::optional<int> fortuneSetId = std::nullopt);
  void LeaveForBoard();

  Handle<UIText> _titleText, _leftDaysText, _candyText;
  Handle<UIImage> _titleImage, _leftDaysImage, _candyIcon;
  Handle<Node> _fortuneButton, _screen, _top;
  Handle<SugorokuButton> _boardButton;
  bool _isLeaving = false;
};
