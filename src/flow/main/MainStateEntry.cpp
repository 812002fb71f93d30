/*
 * Brings the player into the room, step by step. OnEnter prepares the screen and first looks for
 * something that should take the player elsewhere; otherwise it hands out what is due, opens the
 * room and checks for unlocks. FinishEntry then ends the entry with news, a tip or an ad, and the
 * free camera. If a guided tour is running, EnterAfterTours waits for it and calls FinishEntry
 * later, so both paths end in the same steps.
 */
#include "activities/bonus/DailyBonusFlow.h"
#include "activities/events/QorvEventManager.h"
#include "activities/events/QorvEventNotification.h"
#include "activities/fortune/FortuneManager.h"
#include "activities/lesson/TrainingEndEvent.h"
#include "activities/tutorial/MainTutorialManager.h"
#include "core/types/ServerClock.h"
#include "core/util/RoutineException.h"
#include "engine/routine/Waits.h"
#include "flow/Mgr.h"
#include "flow/boot/AsyncServerDataFetchFlow.h"
#include "flow/boot/TransmitScene.h"
#include "flow/device/LocalNotificationManager.h"
#include "flow/main/Main.h"
#include "flow/main/MainState.h"
#include "flow/main/RoomButtons.h"
#include "flow/main/TipsManager.h"
#include "flow/state/StateManager.h"
#include "online/birthday/BirthdayFlow.h"
#include "online/news/NewsPopups.h"
#include "pet/character/Character.h"
#include "pet/rank/LevelManager.h"
#include "pet/speech/LoginSerifFlow.h"
#include "pet/unlock/UnlockManager.h"
#include "room/Room.h"
#include "room/camera/DraggableCamera.h"
#include "room/coin/CoinGenerator.h"
#include "room/furniture/FurnitureLayout.h"
#include "room/heart/HeartGenerator.h"
#include "room/world/QorvTap.h"
#include "store/ads/AdManager.h"
#include "store/analytics/QorvRankAnalytics.h"
#include "store/services/QorvGameServices.h"
#include "store/shop/EarlyGraduation.h"
#include "store/shop/ShopMenuPanelUI.h"
#include "ui/canvas/UICanvas.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/ErrorPopup.h"

namespace {

/// The news open by themselves from this rank on.
constexpr int NewsRank = 3;

// Each finished entry asks anew, even after Main has used up its retries. A banner that is loading
// or loaded is not requested twice.
void EnsureBanner() {
  BannerAdBase& banner = *Mgr::Ad().banner;
  if (!banner.isRequesting() && !banner.IsLoaded() && !Mgr::Save().item().isAdsRemoved)
    banner.Request(AdManager::GetAgeRating());
}

/// The ad takes its own cover popup down as it unwinds.
void OnInterstitialError(const std::exception& error) {
  Log::Error("広告の再生に失敗：{}", error.what());
  // The ad may have failed while the game was held for it, so time and music are set going again
  // before the popup opens.
  Time::scale = 1;
  Mgr::Audio().UnPauseGameMusic();
  Mgr::Popup().AddStack<ErrorContinuePopup>()->Setup(
      Localize("check"), Localize("notif_exception_heppen_ad", error.what()),
      ErrorPopup::TraceOf(error, "MainState::ShowInterstitial"), {});
}

}  // namespace

Routine<> MainState::OnEnter() {
  // Read and cleared before the early exits, so one boot gives at most one login entry.
  const bool isLogin = std::exchange(data().main.isLogin, false);
  Prepare();
  if (LeaveForWhatIsWaiting()) co_return;
  co_await HandOutWhatIsDue();
  OpenRoom();
  // After OpenRoom, which has just shown the hearts, coins and menu that a lesson hides again.
  if (stateManager().isCurrentTraining()) main().OnLessonStart();
  if (co_await main().unlockManager->CheckUnlock() || main().tutorialManager->isRunning()) {
    // The tour holds the room for now; the entry ends after it, however it ends.
    StartRoutine(EnterAfterTours(isLogin));
    co_return;
  }
  co_await FinishEntry(isLogin);
}

Routine<> MainState::EnterAfterTours(bool isLogin) {
  for (;;) {
    co_await WaitUntil([this] { return !main().tutorialManager->isRunning(); });
    // A tour that left the room leaves the rest to the room's next entry.
    if (stateManager().isChanging() || stateManager().currentStateType() != stateType) co_return;
    // Holds input through the check and the closing steps. The continue below releases it, so the
    // next tour can be touched while the loop waits.
    const auto locked = Mgr::UI().Locked();
    if (co_await main().unlockManager->CheckUnlock()) continue;
    co_await FinishEntry(isLogin);
    co_return;
  }
}

Routine<> MainState::FinishEntry(bool isLogin) {
  if (Mgr::Save().play().rankData.qorvRank >= NewsRank) {
    // Lifts a lock held by the caller so the news can be used; it ends with this block, before the
    // tip or the ad.
    const auto unlocked = Mgr::UI().Unlocked();
    co_await NewsPopupManager::Of(main()).CheckAndShowNewsPopup();
  }
  co_await ShowTipOrInterstitial();
  EnsureBanner();
  main().ShowTinyNews();
  // OnExit turned this off, and it comes back only after the popups above are done.
  main().draggableCamera->touchEnabled = true;
  if (isLogin) StartRoutine(LoginSerifFlow::StartFlow(main()));
}

void MainState::Prepare() {
  Mgr::RankAnalytics().CheckRankUp();
  // The event and the fortune are settled before RefreshScreen, which draws the event icons.
  Mgr::Event().CheckCurrentEventByServerTime();
  Mgr::Fortune().CheckCurrentFortuneByServerTime();
  RefreshScreen();
  // Gets its listener only in StartBufs, once it is clear that this entry stays in the room.
  _secsTimer = node().Add<SecsTimer>();
  _tweetManager.Reset();
  qorvTap->Setup(main(), /*heartTap=*/true, /*worldObjTap=*/true, /*charaTap=*/true);
  // Holds a handle and not a plain this, since a tap action may run after the state is gone.
  qorvTap->SetCharaTapAction([state = Handle(*this)](Character& character) {
    // A finger that slid off the character leaves its press running while the player goes elsewhere.
    if (state && !state->stateManager().isChanging() && !state->menuUI().isMenuOpen())
      character.OnTap(state.get());
  });
  if (trans().isFadingOut()) trans().StartRoutine(trans().FadeIn(0.7f));
  AsyncServerDataFetchFlow::CheckServerDataFetch();
}

void MainState::RefreshScreen() {
  SaveManager& save = Mgr::Save();
  ui().SkipBtn->node().SetActive(false);
  menuUI().UpdateUI(save.flag());
  ui().UpdateUI();
  // Relies on Main::Setup having added the component to this node.
  main().node().Get<RoomButtons>()->RefreshEventIcons();
  // Fortune sets have icons of their own, so the area shows without an event too.
  ui().eventButtonArea->ShowAll();
  ui().header->guage->UpdateUI(save.inplay().qorvGuage(),
                               LevelManager::GetCurrentRequireGuage(save.chara(), save.item()));
}

// The first thing found wins, and the others wait for a later entry: the two tutorials, a paid
// early graduation, a fever, then a meal. True means that a state change has begun and OnEnter
// must stop.
bool MainState::LeaveForWhatIsWaiting() {
  SaveManager& save = Mgr::Save();
  // A lesson that is running or just starting has not been cut off, so it must not be settled.
  if (!stateManager().isCurrentTraining() && !stateManager().isTChanging())
    TrainingEndEvent::SettleCutOffLesson(save);
  const auto pet = save.chara().mainCharaData();
  if (StartTutorialOnce(FlagType::ViewTutorial, TutorialType::Intro)) return true;
  if (pet && pet->phase() >= 1 && StartTutorialOnce(FlagType::ViewHelpVorla, TutorialType::Vorla))
    return true;
  if (EarlyGraduation::BeginIfPaidFor(main())) return true;
  if (!stateManager().isCurrentTraining() && save.inplay().feverStock > 0) {
    // Spends the reserved ad, so it does not follow on the return from the fever.
    Mgr::Ad().UseUpInterstitial();
    stateManager().ChangeState(StateType::Fever);
    return true;
  }
  if (!IsMealWaiting()) return false;
  ChangeToQorvState();
  return true;
}

bool MainState::StartTutorialOnce(FlagType seen, TutorialType type) {
  if (Mgr::Save().flag().IsFlagOn(seen)) return false;
  // Set at the start and not at the end, so the next entry passes on even if the tutorial was left
  // early.
  Mgr::Save().flag().SetFlagOn(seen);
  data().tutorial.currentType = type;
  stateManager().ChangeState(StateType::Tutorial);
  return true;
}

// Each step is awaited before the next, so their popups come one after another. The daily bonus
// and the notification request wait until a second character has been made.
Routine<> MainState::HandOutWhatIsDue() {
  co_await QorvEventNotification::CheckEventNotification(main());
  if (Mgr::Save().chara().totalMadeCharacterSize() >= 2) {
    if (DailyBonusFlow::CheckDailyBonus()) {
      co_await DailyBonusFlow::StartFlow(Handle(main()));
      menuUI().shopMenuPanel().OnDateChanged();
      Mgr::GameServices().CheckPlayAchievement();
    }
    Mgr::Notif().RequestPermission();
  }
  co_await CheckAffectionOfAllCharacter();
  co_await RepairHideAndSeekPack();
  co_await BirthdayFlow::StartFlow(main());
  // The leaving stamp is in server time, so the time away can only be measured once that clock is
  // known.
  if (ServerClock::hasFetched()) co_await CheckReturnBonus();
}

void MainState::OpenRoom() {
  main().heartGenerator->Show();
  main().coinGenerator->Show();
  // A stock of 3 makes three hearts. The exchange sets the stock to 0, and the save at the end of
  // this method writes that, so a restart does not make them again.
  for (int i = std::exchange(data().main.stockedHeart, 0); i > 0; --i)
    main().heartGenerator->CreateHeart(/*forceGold=*/false);
  StartBufs();
  main().CheckHeartSkill();
  menuUI().bottomMenuUI->Show();
  ui().charaCard->PlaySlideIn();
  FurnitureLayout& layout = *main().room->layout;
  if (layout.isTransparent()) layout.SetTransparent(false);
  layout.SeTappable(false);
  Mgr::Save().Save(SaveFile::State);
}

void MainState::StartBufs() {
  _secsTimer->Setup();
  _secsTimer->AddListener(*this);
  // One empty slot for each boost, set before CheckBufMode, which walks the slots and would find
  // none to fill. The header list is cleared as well, so no row appears twice.
  _bufDisplayRows.assign(DefineManager::LengthOfBuf, {});
  ui().header->bufModeDisplayList->Clear();
  CheckBufMode();
}

Routine<> MainState::ShowTipOrInterstitial() {
  TipsManager& tips = *main().tipsManager;
  // Read before UseUpInterstitial, which clears the reservation. When a tip is reserved too, the
  // tip is shown and the ad is dropped, not postponed.
  const bool isAdDue = Mgr::Ad().isInterstitialReserved();
  Mgr::Ad().UseUpInterstitial();
  if (tips.isTipsReserved()) {
    tips.UseUp();
    co_await tips.ShowAndWaitRandomTips();
  } else if (isAdDue) {
    ShowInterstitial();
  }
}

void MainState::ShowInterstitial() {
  // The time is recorded even for a player who has removed the ads.
  if (ServerClock::hasFetched()) Mgr::Ad().UpdateInterstitialTime(ServerClock::Now());
  if (Mgr::Save().item().isAdsRemoved) return;
  // Not awaited, so the entry goes on while the ad shows. A failure goes to OnInterstitialError
  // and is not thrown on.
  RoutineException::StartRoutine(main(), Mgr::Ad().interstitial->Show(main().popupManager),
                                 /*throwException=*/false, OnInterstitialError);
}
