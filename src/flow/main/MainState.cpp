/*
 * Runs the room between its entry and its exit. OnUpdate drives the seconds timer, the room's
 * generators, the back button and the taps, while callbacks for full gauges, closed menus and
 * closed popups may leave for a fever or a meal offer. Those leaves first ask isFreeToLeave, so
 * that two state changes do not run into each other. The boosts' seconds live in the item data,
 * and _bufDisplayRows holds the matching header rows under the same index.
 */
#include "flow/main/MainState.h"

#include "activities/events/CandyFukidashiGenerator.h"
#include "activities/events/QorvEventManager.h"
#include "core/save/SaveJournal.h"
#include "core/types/ServerClock.h"
#include "engine/Engine.h"
#include "flow/Mgr.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "online/server/ServerManager.h"
#include "pet/character/CharaManager.h"
#include "pet/offer/OfferRules.h"
#include "pet/speech/OtherPlayerSerifFlow.h"
#include "pet/utils/QorvUtils.h"
#include "room/Room.h"
#include "room/camera/DraggableCamera.h"
#include "room/coin/CoinGenerator.h"
#include "room/heart/HeartGenerator.h"
#include "room/world/QorvTap.h"
#include "store/ads/AdManager.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/YesNoPopup.h"

namespace {

// At 60 frames a second, the room's generators are updated six times a second.
constexpr int FramesPerRoomUpdate = 10;

/// The return bonus counts from here.
void StampLeaving() {
  // Without a server time, the former stamp stays.
  if (ServerClock::hasFetched()) Mgr::Save().inplay().hasRewardReceivedTime = ServerClock::Now();
}

}  // namespace

MainState::MainState(StateType type) : State(type), qorvTap(std::make_unique<QorvTap>()) {}

// Defined here because the header only declares QorvTap, and the unique_ptr needs the whole type
// to delete it.
MainState::~MainState() = default;

Routine<> MainState::OnExit(StateType next) {
  main().room->chara->ResetAllCharaRunning();
  main().draggableCamera->touchEnabled = false;
  _tweetManager.OnExit(*this);
  ui().header->bufModeDisplayList->HideAndDestroy();
  // With no rows left, OnSecsUpdate has nothing to count, so the boosts stand still until
  // StartBufs runs again.
  _bufDisplayRows.clear();
  // Coming back to the app enters Main from Main. A new stamp here would overwrite the one from
  // OnAppUnfocus, and the time away would shrink to nothing before the return bonus is checked.
  if (next == StateType::Main) co_return;
  StampLeaving();
  Mgr::Save().Save(SaveFile::InPlay);
  if (next != StateType::QorvSelect) co_return;
  // Saved so that a boot during the offer resumes it, through InitialState::StateToResume.
  data().currentState = next;
  Mgr::Save().Save(SaveFile::State);
}

void MainState::OnUpdate() {
  // The seconds timer is driven below, so it gets no updates during a lock or a full-screen ad
  // either.
  if (Mgr::UI().isEventSystemLocked() || Mgr::Ad().isShowingFullScreen()) return;
  _secsTimer->OnUpdate();
  if (Time::frame() % FramesPerRoomUpdate == 0) UpdateRoom();
  // A touch during a UI event goes no further, so it cannot also tap something in the room.
  if (Mgr::UI().isUIEvent() && !Input::touches().empty()) return;
  const bool hasPopup = main().popupManager->countOfStack() + Mgr::Popup().countOfStack() > 0;
  // The back press is consumed only when neither popup stack holds anything; otherwise it is left
  // unconsumed.
  if (!hasPopup && Input::ConsumeBack()) OfferToQuit();
  if (!menuUI().isMenuOpen()) qorvTap->ProcessTap();
}

void MainState::UpdateRoom() {
  SaveManager& save = Mgr::Save();
  main().heartGenerator->OnUpdate(save.play(), save.inplay());
  main().coinGenerator->OnUpdate(save.play());
  if (Mgr::Event().isAnyEventHeld()) main().candyGenerator->OnUpdate(save.play(), save.inplay());
  for (FallingObjectManager* boxes : main().room->boxManagers()) boxes->OnUpdate();
  _tweetManager.OnUpdate(*this);
  OtherPlayerSerifFlow::Check(main(), Mgr::Server().likesReport);
}

void MainState::OfferToQuit() {
  const Handle<YesNoPopup> popup = main().popupManager->AddStack<YesNoPopup>({.noAnim = true});
  popup->SetHeader(Localize("check"));
  popup->SetContent(Localize("finish_content"));
  popup->SetImage("chara/03_snail");
  popup->SetYesCallback([] {
    Mgr::Save().SaveAllData();
    Engine::RequestQuit();
  });
}

void MainState::OnAppUnfocus() {
  // Stamped first, so that the save below includes it.
  StampLeaving();
  Mgr::Save().SaveAllData();
}

void MainState::OnAppFocus() {
  // A lesson goes on where it was.
  if (isFreeToLeave() && main().popupManager->countOfStack() == 0)
    stateManager().ChangeState(StateType::Main);
}

bool MainState::isFreeToLeave() const {
  // A flow that closes the frame changes the screen, or starts a lesson, once it is closed; a change that
  // started meanwhile would take its place under a cover that nothing opens.
  auto& states = stateManager();
  return !states.isChanging() && !states.isCurrentTraining() && !states.trans().isShutting();
}

/// An offer without cards would come straight back here with its stock, over and over.
bool MainState::IsMealWaiting() {
  // Without a pet the stock simply waits.
  const auto pet = Mgr::Save().chara().mainCharaData();
  return Mgr::Save().item().vorlaStock() > 0 && pet && OfferRules::HasAnythingToEat(*pet);
}

// False leaves the stock untouched. It is tried again when a menu or the popups close, and at the
// next entry.
bool MainState::OnGuageMax() {
  if (!IsMealWaiting() || !isFreeToLeave()) return false;
  ChangeToQorvState();
  return true;
}

bool MainState::OnFeverGuageMax() {
  if (Mgr::Save().inplay().feverStock <= 0 || !isFreeToLeave()) return false;
  stateManager().ChangeState(StateType::Fever);
  return true;
}

void MainState::UseFullGuage() {
  // Fever goes first, as it does in LeaveForWhatIsWaiting. Once it starts, the meal is not tried,
  // since only one change may begin.
  if (!OnFeverGuageMax()) OnGuageMax();
}

void MainState::OnMenuExit(bool isEvent) {
  if (isEvent) return;
  ui().charaCard->Show();
  ui().eventButtonArea->ShowAll();
  UseFullGuage();
}

// Takes from the end: a stock of A, B offers B and keeps A. The callers check IsMealWaiting,
// because back() needs a stock that is not empty.
void MainState::ChangeToQorvState() {
  std::vector<ParamType>& stock = Mgr::Save().item().vorlaStocks;
  data().select = {.paramType = stock.back()};
  data().currentState = StateType::QorvSelect;
  stock.pop_back();
  // Both files have to change together. The state alone would offer the meal and still keep it in
  // stock, and the items alone would lose it without an offer.
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::State, SaveFile::Item});
  ui().header->guage->ConsumeOne();
  stateManager().ChangeState(StateType::QorvSelect);
}

// Can be called again at any time: a boost that has its row, or no time left, is passed over. The
// index is the bit of the mode, so slot 0 stands for mode 1 and slot 2 for mode 4.
void MainState::CheckBufMode() {
  for (size_t i = 0; i < _bufDisplayRows.size(); ++i) {
    const int leftSecs = Mgr::Save().item().bufLeftSecs[i];
    if (_bufDisplayRows[i] || leftSecs <= 0) continue;
    const BufMode& mode = *Defines().FindBufMode(static_cast<ModeType>(1 << i));
    BufDisplayRow& row = *(_bufDisplayRows[i] = ui().header->bufModeDisplayList->RegisterRow());
    row.SetIconImage(mode.iconSprite);
    row.SetContentText(Localize(mode.contentKey));
    row.UpdateTimeText(QorvUtils::GetLeftSecsText(leftSecs));
  }
}

void MainState::OnSecsUpdate() {
  for (size_t i = 0; i < _bufDisplayRows.size(); ++i) {
    if (!_bufDisplayRows[i]) continue;
    // Counts down before the test: 1 becomes 0 and is still shown for a second, then 0 becomes -1
    // and the boost ends.
    const int leftSecs = --Mgr::Save().item().bufLeftSecs[i];
    leftSecs < 0 ? EndBuf(i) : _bufDisplayRows[i]->UpdateTimeText(QorvUtils::GetLeftSecsText(leftSecs));
  }
}

void MainState::EndBuf(size_t index) {
  // The emptied slot is skipped by the next tick, and CheckBufMode can fill it again if the boost
  // is bought anew.
  ui().header->bufModeDisplayList->RemoveRow(std::exchange(_bufDisplayRows[index], {}));
  Mgr::Save().item().bufLeftSecs[index] = 0;
  Mgr::Save().item().bufPurchaseNum[index] = 0;
  if (std::cmp_equal(index, ToIndex(ModeType::SpeedUp))) main().uiVfx->StopSkillUseVFX();
}

Handle<Character> MainState::FindCharacterComponent(const Node& node) {
  const Node* candidate = &node;
  // Generations 0, 1 and 2 are the node, its parent and its grandparent. The nearest character
  // wins, and the result is empty if there is none.
  for (int generation = 0; candidate && generation < 3; ++generation, candidate = candidate->parent().get()) {
    if (const Handle<Character> character = candidate->Get<Character>()) return character;
  }
  return {};
}
