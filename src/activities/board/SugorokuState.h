#pragma once

#include "activities/board/SugorokuBoard.h"
#include "activities/board/SugorokuRules.h"
#include "flow/state/State.h"

class DiceRollPopup;
class EventSquareButton;
struct SugorokuInfo;

/// The board game of the held event. A turn is written to the save before the piece moves and after each
/// square, so a turn cut short goes on from where it stood, and nothing is paid twice.
class SugorokuState : public Vorlapet::State {
public:
  // Board-game flags, not texts.
  static inline const std::string firstLaunchFlag = std::string("sugoroku") + "_first_launch";
  static inline const std::string sugorokuWorkingFlag = std::string("sugoroku") + "_working";

  Handle<SugorokuBoard> currentBoard;
  Handle<Pawnlet> koma;
  const SugorokuInfo* currentSugorokuInfo = nullptr;
  bool isSugorokuWorking = false;
  /// The face of the developer's turns.
  int debugDiceNum = 1;

  SugorokuState() : State(StateType::Sugoroku) {}

  void OnCreated() override;
  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;

  void OnRollDiceButtonClicked();
  void OnClosePressed();
  void OnHelpPressed();
  void OnSquarePressed();
  /// Home, with that menu open; false during a turn, which is played to its end first.
  bool LeaveFor(int menuIndex);
  /// Developer turns with a fixed face, without payment or roll; their buttons stay hidden.
  void DiceDebug1() { DiceDebug(1); }
  void DiceDebug2() { DiceDebug(2); }
  void DiceDebug3() { DiceDebug(3); }
  void DiceDebug4() { DiceDebug(4); }
  void DiceDebug5() { DiceDebug(5); }
  void DiceDebug6() { DiceDebug(6); }

private:
  Routine<> SetupSugorokuState();
  kit::Widget DebugButtons();
  void DiceDebug(int face);
  Routine<> RollByCard(Handle<DiceRollPopup> popup);
  Routine<> RollByGem(Handle<DiceRollPopup> popup);
  /// Starts a turn, or goes on with the one in the save.
  Routine<> ExecuteSugorokuFlow(std::optional<SugorokuRules::Turn> resumed,
                                SugorokuRules::Payment payment = {}, bool isDeveloper = false);
  Routine<> ShowDecidedFace();
  Routine<> PassSquare(int square);
  Routine<> HandleStartSquare();
  Routine<> Land(int square);
  Routine<> OfferChance(QorvReward reward, SugorokuBoardInfo row);
  Routine<> BackTo(StateType place, int menuIndex = -1);

  /// The tablet's arrangement, or the phone's.
  void ApplyLayout(bool isTablet);
  void ResumeOrIdle();
  void PlayBackdrop();
  /// Grants and moves the counters, in memory.
  void Grant(const QorvReward& reward);
  void ShowCounters(bool isAnimated);
  void ShowLeftTime();
  /// The lap's present, in memory, and the lap itself.
  std::optional<QorvReward> CountLap();
  void ShowLapGift(const std::optional<QorvReward>& gift);

  int eventId() const;
  SugorokuData& record() const;

  SugorokuRules::Counters _counters;
  bool _isPlayable = false;
  bool _isLeaving = false;
  Handle<CurrencyUI> _balloonUI, _diceCardUI, _lapUI;
  Handle<UIText> _titleText, _leftDaysText;
  Handle<UIImage> _leftDaysImage, _backdrop, _titlePicture;
  Handle<Node> _screen, _top, _bar, _closeButton, _closeButtonForTablet, _debugButtons;
  Handle<EventSquareButton> _squareButton;
};
