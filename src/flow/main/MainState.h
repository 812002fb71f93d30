#pragma once

#include "core/types/FlagType.h"
#include "core/types/TutorialType.h"
#include "core/util/SecsTimer.h"
#include "engine/base/DateTime.h"
#include "flow/state/State.h"
#include "pet/speech/CharaTweetManager.h"

class BufDisplayRow;
class Character;
class OneCharaData;
class QorvReward;
class QorvTap;

/// The room at rest, to which every other state returns. Each entry checks afresh for whatever is due, and
/// each check keeps its own record, so nothing is paid twice.
class MainState : public Vorlapet::State, public SecsTimeReceiver {
public:
  explicit MainState(StateType type = StateType::Main);
  ~MainState() override;

  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;
  void OnUpdate() override;
  void OnAppUnfocus() override;
  /// Enters itself again, for what became due while the player was away.
  void OnAppFocus() override;
  bool OnGuageMax() override;
  bool OnFeverGuageMax() override;
  void OnMenuExit(bool isEvent) override;
  void OnPopupAllClosed() override { UseFullGuage(); }
  /// Counts the boosts down.
  void OnSecsUpdate() override;

  /// Turns the meal stocked last into an offer. There must be one.
  void ChangeToQorvState();
  /// Gives every running boost its row in the header.
  void CheckBufMode();
  /// On the node, its parent or its grandparent.
  static Handle<Character> FindCharacterComponent(const Node& node);

protected:
  std::unique_ptr<QorvTap> qorvTap;

private:
  // The entry: MainStateEntry.cpp
  void Prepare();
  void RefreshScreen();
  bool LeaveForWhatIsWaiting();
  bool StartTutorialOnce(FlagType seen, TutorialType type);
  Routine<> HandOutWhatIsDue();
  void OpenRoom();
  void StartBufs();
  Routine<> ShowTipOrInterstitial();
  void ShowInterstitial();
  /// Waits out the guided tours, each of which may open another, then ends the entry.
  Routine<> EnterAfterTours(bool isLogin);
  /// The news, tips, banner and the free camera that end every entry.
  Routine<> FinishEntry(bool isLogin);

  // What the entry pays: MainStateRewards.cpp
  Routine<> CheckAffectionOfAllCharacter();
  Routine<> PayAffectionLevel(std::shared_ptr<OneCharaData> chara);
  Routine<> PayAffectionExtras(std::shared_ptr<OneCharaData> chara);
  Routine<> Announce(QorvReward reward);
  Routine<> RepairHideAndSeekPack();
  Routine<> CheckReturnBonus();
  Routine<> PayReturnBonus(TimeSpan away);

  // The frame: MainState.cpp
  void UpdateRoom();
  void OfferToQuit();
  void UseFullGuage();
  static bool IsMealWaiting();
  bool isFreeToLeave() const;
  void EndBuf(size_t index);

  Handle<SecsTimer> _secsTimer;
  CharaTweetManager _tweetManager;
  /// A slot for each boost, from when the room opens.
  std::vector<Handle<BufDisplayRow>> _bufDisplayRows;
};
