/*
 * Carries out what the states ask of the room scene. Setup connects the scene's objects once;
 * after that OnFrame drives the current state and the characters, and OnSecsUpdate refreshes the
 * top buttons. OnMainCharacterEventStart and OnEventEnd work as a pair around a close-up, with the
 * camera's touch lock held in between. The rest turns hearts into gauge points, counts the pet's
 * meals and answers the banner ad.
 */
#include "flow/main/Main.h"

#include "activities/mission/MissionManager.h"
#include "core/types/ServerClock.h"
#include "engine/draw/Renderer.h"
#include "flow/Mgr.h"
#include "flow/main/RoomButtons.h"
#include "flow/state/StateManager.h"
#include "pet/character/CharaManager.h"
#include "pet/list/PlayerChoiceButtonUI.h"
#include "pet/rank/LevelManager.h"
#include "pet/speech/SerifCanvas.h"
#include "pet/utils/QorvUtils.h"
#include "room/Room.h"
#include "room/camera/CameraManager.h"
#include "room/camera/DraggableCamera.h"
#include "room/coin/CoinGenerator.h"
#include "room/furniture/FurnitureLayout.h"
#include "room/heart/HeartGenerator.h"
#include "room/heart/HeartGetFlow.h"
#include "room/layout/FurnitureEffectPool.h"
#include "store/ads/AdManager.h"
#include "store/shop/QorvPurchaseManager.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"

namespace {

// Camera distances: an event focuses on the pet at 9, and its end draws back to 12.
constexpr float EventDistance = 9, RoomDistance = 12;
constexpr int BannerRetries = 4;

}  // namespace

void Main::Setup() {
  missionManager->Setup(this);
  draggableCamera->Setup();
  // Called for its effect alone: the first call finds the menu and sets it up.
  menuUI();
  furnitureEffectPool->Setup();
  ui->UpdateUI();
  ui->charaActionUI->Setup(*this);
  ui->playerChoice->Setup();
  // MainState::RefreshScreen fetches this component from the node on each entry, so it has to be
  // added before that state first runs.
  node().Add<RoomButtons>(*this);
  Mgr::Save().item().cntOfSkill = 0;
  secsTimer->Setup();
  secsTimer->AddListener(*this);
  ui->serif->Setup(*this);
  Mgr::Purchase().SetMain(*this);
}

// The menu's scene has to be loaded before the first call. The handle is stored before Setup runs,
// so a call back into menuUI from there finds it and does not start over.
MainMenu& Main::menuUI() {
  if (!_menuUI) {
    _menuUI = Scenes::Find<MainMenu>();
    _menuUI->Setup(*this);
  }
  return *_menuUI;
}

void Main::OnFrame() {
  stateManager->OnUpdate();
  // Asked after the state's update, so a change begun in this very frame already holds the
  // characters still.
  if (!Mgr::UI().isEvent && !stateManager->isChanging()) room->chara->OnUpdate();
}

void Main::OnSecsUpdate() {
  ui->topButton->shoppingButton->UpdateUI(Mgr::Save().play(), Mgr::Save().flag());
  const ItemData& item = Mgr::Save().item();
  SkillButton& skill = *ui->topButton->skillButton;
  skill.UpdateUI(Mgr::Save().flag(), item);
  // Until the server time is known, the button is left as UpdateUI set it.
  if (ServerClock::hasFetched()) skill.button().interactable = item.canUseSkill() || item.canRecoverySkill();
}

void Main::OnMainCharacterEventStart(bool isInstant) {
  // A second start before the end keeps the lock already held.
  if (!_cameraTouchLock) _cameraTouchLock = cameraManager->LockTouch();
  // MainState::OnMenuExit ignores a closing marked as an event, so it neither brings the card back
  // nor starts a meal.
  menuUI().HideWindow(/*isEvent=*/true);
  coinGenerator->Hide();
  popupManager->HideAllPopups();
  ui->topButton->Hide();
  ui->eventButtonArea->HideAll();
  uiVfx->StopSkillUseVFX();
  ui->charaCard->Hide();
  menuUI().bottomMenuUI->Hide(isInstant);
  // Without a target the camera stays where it is, and the rest of the preparation still runs.
  if (const Handle<Character> pet = room->chara->target) {
    cameraManager->FocusOnTarget(pet->node(), isInstant);
    draggableCamera->Focus(pet->node(), EventDistance);
  }
  room->chara->SetCharacterTransparent(/*excludeTarget=*/true);
  SetRoomTransparent(true);
  room->chara->StopAllMeetEvent();
  ui->serif->HideAll();
  draggableCamera->touchEnabled = false;
}

void Main::OnEventEnd() {
  if (stateManager->isCurrentTraining()) stateManager->currentTState()->StartTimer();
  // With a single character made so far, the bottom menu stays hidden after the event.
  if (Mgr::Save().chara().totalMadeCharacterSize() > 1) menuUI().bottomMenuUI->Show();
  ui->topButton->Show();
  ui->eventButtonArea->ShowAll();
  // The exchange empties the member, so the next event start takes a new lock.
  cameraManager->UnlockTouch(std::exchange(_cameraTouchLock, {}));
  cameraManager->RemoveCurrentTarget();
  room->chara->ResetCharacterTransparent(/*excludeTarget=*/true);
  SetRoomTransparent(false);
  draggableCamera->touchEnabled = true;
  draggableCamera->Unfocus(RoomDistance);
  // While the camera draws back, most of the room is still out of the window.
  if (!stateManager->isCurrentTraining()) ReadRoomAhead();
}

void Main::ReadRoomAhead() const {
  Renderer::ReadAhead(room->node());
}

void Main::SetRoomTransparent(bool isOn) {
  for (FallingObjectManager* boxes : room->boxManagers()) boxes->SetTransparent(isOn);
  room->layout->SetTransparent(isOn);
}

void Main::ClearForMinigame() {
  // The menu goes first, since its closing may bring the buttons back.
  menuUI().HideWindow(/*isEvent=*/false);
  menuUI().bottomMenuUI->Hide(/*isInstant=*/true);
  ui->topButton->Hide();
  ui->eventButtonArea->HideAll();
  uiVfx->StopSkillUseVFX();
  coinGenerator->Hide();
}

void Main::OnLessonStart() {
  ClearForMinigame();
  heartGenerator->Hide();
}

Handle<SerifWindow> Main::ShowSerif(const Character& character, std::string_view text) {
  return ui->serif->Show(text, character.serifPosition());
}

bool Main::TapAllHeart() {
  bool isAnyTapped = false;
  // Walks a copy, since a tap can change the generator's list; the null test passes over hearts
  // that are gone by their turn.
  for (const Handle<Heart>& heart : std::vector(heartGenerator->hearts)) {
    if (!heart || !heart->canTap) continue;
    heart->OnTapped(*this);
    isAnyTapped = true;
  }
  return isAnyTapped;
}

// The boosts multiply one after the other in whole numbers, dropping fractions at each step. If
// the passive skills leave 7 points, GuageUp makes 7 * 150 / 100 = 10, and SuperGuageUp on top
// makes 30. The flow is told after the gauge is set, so it can read the new value.
int Main::AddGuageByHeart(int gauge) {
  const ItemData& item = Mgr::Save().item();
  InPlayData& inplay = Mgr::Save().inplay();
  int points = QorvUtils::CalcHeartValueByPassive(gauge);
  if (item.GetLeftOfBufSecs(ModeType::GuageUp) > 0) points = points * 150 / 100;
  if (item.GetLeftOfBufSecs(ModeType::SuperGuageUp) > 0) points = points * 300 / 100;
  inplay.SetQorvGuage(inplay.qorvGuage() + points);
  heartGetFlow->OnGuageChanged();
  return points;
}

// Plays the effect while the skill can be neither used nor recovered. OpenRoom calls this on
// entry, because events and minigames stop the effect.
void Main::CheckHeartSkill() {
  const ItemData& item = Mgr::Save().item();
  if (ServerClock::hasFetched() && !item.canUseSkill() && !item.canRecoverySkill()) uiVfx->PlaySkillUseVFX();
}

// Gives 0 without a pet, which makes the count of meals left 0 as well.
int Main::requireQorvSize() const {
  const auto pet = Mgr::Save().chara().mainCharaData();
  return pet ? LevelManager::GetRequireQorvSize(pet->phaseType()) : 0;
}

int Main::currentLeftEvolveQorvCount() const {
  // A pet that has eaten past its phase's need (one made another character) grows at its next meal.
  return std::max(requireQorvSize() - Mgr::Save().chara().qorvCount(), 0);
}

bool Main::IsMainPlayingScene() {
  // The null test comes first, as there may be no current state yet.
  if (!stateManager->currentState() || stateManager->currentStateType() != StateType::Main) return false;
  if (Mgr::UI().isEventSystemLocked() || Mgr::UI().isUIEvent() || Mgr::Ad().isShowingFullScreen())
    return false;
  return !menuUI().isMenuOpen() && popupManager->countOfStack() == 0 && Mgr::Popup().countOfStack() == 0;
}

void Main::ShowTinyNews() {
  for (TinyNews& news : Mgr::TinyNews().PopNews(2)) ui->tinyNewsUI->AddNewsShow(std::move(news));
}

void Main::OnBannerAdLoaded() {
  // A banner that arrives during another state does not move the layout.
  if (stateManager->currentStateType() != StateType::Main) return;
  menuUI().UpdateAdBottom();
  ui->UpdateAdBottom();
}

void Main::OnBannerAdLoadFailed() {
  // Failures one to four each ask again and the fifth does not. A successful load does not reset
  // the count; MainState's EnsureBanner asks independently of it.
  if (++_bannerLoadFailedCount <= BannerRetries) Mgr::Ad().banner->Request(AdManager::GetAgeRating());
}
