/*
 * Runs the graduation from the darkened room to the change into the new game state: a speech under
 * a spotlight, the result page, the rewards, and the question whether the graduate stays. A
 * GraduationOutcome gathers the coins, the candies and the answer on the way, and
 * OnSotsugyoEventEnd applies it through GraduationRules::Conclude and saves. The skip button sets
 * a flag that the pauses of the speech look at. If another character has to make room, its index
 * travels in `data().graduate.trashCharaIndex`, where -1 stands for nobody.
 */
#include "pet/graduate/GraduateEvent.h"

#include "activities/events/QorvEventManager.h"
#include "core/save/SaveJournal.h"
#include "engine/draw/Renderer.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/boot/TransmitScene.h"
#include "flow/device/LocalNotificationManager.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "online/server/ServerManager.h"
#include "pet/character/CharaManager.h"
#include "pet/graduate/GraduateResult.h"
#include "pet/reward/QorvLogic.h"
#include "pet/speech/MessageArea.h"
#include "pet/speech/SerifWindow.h"
#include "pet/stage/StageEffects.h"
#include "room/camera/DraggableCamera.h"
#include "store/services/QorvGameServices.h"
#include "ui/canvas/UICanvas.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/popup/general/YesNoPopup.h"
#include "ui/widget/MessageEnd.h"

using namespace StageEffects;

namespace {

constexpr Vec3 StagePoint{0, 0, -1};
constexpr float StageDistance = 7.5f;
/// Higher than a page that the atlas grows, so that the frame that first shows it empties a band of a kept
/// page for it.
constexpr const char* Spotlight = "effect/spotlight";

}  // namespace

Routine<> GraduateEvent::OnEventStart() {
  Listen(ui().SkipBtn->onClick, [this] { OnSkipButtonClicked(); });
  // The words are chosen once and handed on, so that the speech and the result page name the same
  // favorite.
  const GraduationWords words = GraduationRules::SelectWord(*pet(), data().graduate);
  Mgr::Save().Save(SaveFile::State);
  pet()->ChooseAndSetNicknameId();
  // Read while the stage darkens, rather than in the frame that lights it.
  Renderer::ReadAhead(Sprite(Spotlight));
  co_await WaitSeconds(0.3f);

  co_await TakeTheStage();
  co_await GiveSpeech(words);
  co_await ShowResult(words.favorite);
  GraduationOutcome outcome = co_await AnnounceRewards();
  outcome.isStaying = co_await AskToStay();
  co_await (outcome.isStaying ? SayStaying() : SayLeaving());
  co_await WaitSeconds(1);
  OnSotsugyoEventEnd(outcome);
}

// The speech.

Routine<> GraduateEvent::TakeTheStage() {
  const Handle<SpriteRenderer> dark = main().dark;
  Mgr::Audio().PlaySound(AudioManager::switch1);
  dark->node().SetActive(true);
  // It is made transparent before the fade, or the room could turn black at once. The 1 s wait
  // outlasts the 0.3 s fade, so the stage is set up unseen.
  dark->SetAlpha(0);
  tween().Fade(*dark, 1, 0.3f);
  co_await WaitSeconds(1);

  BuildSpotlight();
  figure().SetWalking(StagePoint);
  // SetWalking aims at the stage point and SetPosition puts the figure there, so it does not have
  // to cross the room first.
  figure().node().SetPosition(StagePoint);
  main().draggableCamera->Focus(figure().node(), StageDistance);
  co_await WaitSeconds(1);

  Mgr::Audio().PlaySound(AudioManager::switch2);
  tween().Fade(*dark, 0, 0.3f);
  co_await WaitSeconds(0.4f);
  dark->node().SetActive(false);
}

void GraduateEvent::BuildSpotlight() {
  _spotlight = node().AddChild("spotlight");
  _spotlight->SetPosition(StagePoint);
  AddVeil(*_spotlight, Theme::Ink.WithAlpha(0.8f));
  RoomGeometry::AddFacingChild(*_spotlight, "beam")
      .Add<SpriteRenderer>(Spotlight, SortingLayer::Object, LightOrder);
  AddShower(*_spotlight, Petals(), {2, 6, 0});
}

Routine<> GraduateEvent::GiveSpeech(GraduationWords words) {
  // Widgets take input while this scope lives, which is until the speech ends, so that the skip
  // button can be pressed.
  const auto open = Mgr::UI().Unlocked();
  isGraduateEvent = true;
  ui().SkipBtn->node().SetActive(true);
  Mgr::Audio().PlayPhaseMusic(Phase::Sotsugyo);
  co_await WaitForSecondsOrSkip(1.5f);

  if (words.diagnosis) co_await Say(words.diagnosis->message(), 0.6f);
  if (words.word) {
    const std::string sentence = words.word->GetMessage(pet()->param.GetMaxParamType()).value_or("");
    co_await Say(FormatText(sentence, std::array{FormatArg(words.favorite->word())}), 0.6f);
  }
  co_await Say(pet()->charaInfo()->graduateEventSerif(), 0);
  ui().SkipBtn->node().SetActive(false);
  // The flag is cleared with the speech, so that a skip does not carry over to later waits that
  // look at it.
  isSkipMode = false;
}

Routine<> GraduateEvent::Say(std::string line, float pause) {
  const Handle<SerifWindow> bubble = main().ShowSerif(figure(), line);
  figure().StartActionAnimation();
  co_await WaitForSerifEnd(bubble);
  co_await WaitForTap();
  bubble->Hide();
  co_await WaitForSecondsOrSkip(pause);
}

void GraduateEvent::OnSkipButtonClicked() {
  Log::Info("スキップボタンが押された");
  isSkipMode = true;
  ui().SkipBtn->node().SetActive(false);
}

// A skip also ends a pause that is already running, since the flag is checked along with the
// clock. The lambda may capture by reference because the coroutine keeps `end` alive until the
// wait is over.
Routine<> GraduateEvent::WaitForSecondsOrSkip(float seconds) {
  const double end = Time::now() + seconds;
  co_await WaitUntil([&] { return isSkipMode || Time::now() >= end; });
}

Routine<> GraduateEvent::ShowResult(const Vorla* favorite) {
  Mgr::Audio().PlaySound(AudioManager::switch1);
  _spotlight->SetActive(false);
  const Handle<GraduateResult> result = node().AddChild("result").Add<GraduateResult>(main());
  co_await result->ShowAndWaitClose({pet(), figure().tryingAccInfo, favorite, data().graduate.isNew});
  co_await WaitSeconds(0.2f);
  co_await trans().FadeIn(0.7f);
  co_await WaitSeconds(0.3f);
}

// The rewards.

Routine<GraduationOutcome> GraduateEvent::AnnounceRewards() {
  ui().messageArea->Show();
  ui().messageText->Hide();
  co_await WaitSeconds(0.3f);
  co_await Narrate(Localize("grad_event_msg_0"));

  const PlayData& play = Mgr::Save().play();
  GraduationOutcome outcome{.coins = GraduationRules::CalcGradCoin(play)};
  co_await AnnounceCoins("grad_event_msg_1", outcome.coins, outcome.coins);
  if (const int bonus = GraduationRules::CalcNewFound(*pet()->charaInfo(), data().graduate, play);
      bonus > 0) {
    // With 100 coins and a bonus of 30, the first announcement runs the counter to the saved coins
    // plus 100 and this one to the saved coins plus 130, while its message names only the 30.
    outcome.coins += bonus;
    co_await AnnounceCoins("grad_event_msg_1_2", bonus, outcome.coins);
  }

  if (Mgr::Event().isAnyEventHeld()) {
    outcome.candies = GraduationRules::EventCandies;
    Mgr::Audio().PlaySound(AudioManager::cheerSmall);
    co_await Narrate(
        Localize("grad_event_msg_1_3", Localize(Mgr::Event().current()->candyKey()), outcome.candies));
  }
  co_return outcome;
}

Routine<> GraduateEvent::AnnounceCoins(std::string textKey, int coins, int total) {
  Mgr::Audio().PlaySound(AudioManager::coin);
  // The target adds the running total to the saved coins, because the save does not hold the
  // announced coins yet.
  ui().upper->coinUI->Play(Mgr::Save().inplay().coin + total, 1, /*isIncrease=*/true);
  AddShower(node(), CoinFountain(), figure().serifPosition().position()).Play();
  figure().StartActionAnimation();
  co_await Narrate(Localize(textKey, coins));
}

// The farewell.

Routine<bool> GraduateEvent::AskToStay() {
  // This is cleared first, since MakeRoom takes any other value as a sign that the player has
  // chosen who goes.
  data().graduate.trashCharaIndex = -1;
  // An only character stays without being asked, since a goodbye would leave the player with none.
  if (Mgr::Save().chara().totalMadeCharacterSize() <= 1) co_return true;

  ui().messageArea->Hide();
  const auto open = Mgr::UI().Unlocked();
  // Empty means that no decision was reached, because a goodbye was taken back or no room was
  // made; the question is then put again.
  std::optional<bool> isStaying;
  while (!isStaying) isStaying = co_await AskOnce();
  co_return *isStaying;
}

Routine<std::optional<bool>> GraduateEvent::AskOnce() {
  // A yes here means staying. A no has to be confirmed: a yes to the second question gives false,
  // and a no gives empty, which starts the questions over.
  if (!co_await Ask("grad_leave_header", "grad_leave")) {
    const bool isSure = co_await Ask("grad_full_check_header", "grad_full_check2");
    co_return isSure ? std::optional(false) : std::nullopt;
  }
  // Only when room and box are full must somebody else go; otherwise staying is settled at once.
  if (!QorvLogic::IsRoomAndBoxFull(Mgr::Save().chara(), Mgr::Save().play().passive)) co_return true;
  co_return co_await MakeRoom() ? std::optional(true) : std::nullopt;
}

Routine<bool> GraduateEvent::Ask(std::string headerKey, std::string contentKey) {
  const auto question = main().popupManager->AddStack<YesNoPopup>().Keep();
  // A stray tap beside the window must not count as an answer.
  question->allowBackgroundClose = false;
  question->SetHeader(Localize(headerKey));
  question->SetContent(Localize(contentKey, pet()->charaInfo()->defaultName()));
  question->SetImage(pet()->charaInfo()->basicSprite);
  co_return co_await question->Answer();
}

Routine<bool> GraduateEvent::MakeRoom() {
  NotificationPopup::Enqueue(*main().popupManager, "grad_full_header", "grad_full");
  co_await main().popupManager->Emptied();

  MainMenu& menu = menuUI();
  menu.bottomMenuUI->Show();
  menu.ShowWindow(MenuIndex::List);
  // The list's button is the only one left unlocked, which keeps the player on the choice at hand;
  // CheckUnlocked below sets the buttons by the save's flags again.
  for (int i = 0; i < MenuIndex::Count; ++i) menu.buttonUIs[i]->SetUnlock(i == MenuIndex::List);
  co_await WaitWhile([&] { return menu.isMenuOpen(); });

  // Closing the list has brought the room's controls back.
  menu.CheckUnlocked(Mgr::Save().flag());
  main().OnMainCharacterEventStart(/*isInstant=*/false);
  // Closing the list without a choice leaves -1, which gives false and brings the question back.
  co_return data().graduate.trashCharaIndex != -1;
}

Routine<> GraduateEvent::SayStaying() {
  const CharaInfo& info = *pet()->charaInfo();
  figure().Jump();
  co_await SayAndNarrate(info.graduateSerif(), Localize("grad_event_msg_2", info.defaultName()));
}

Routine<> GraduateEvent::SayLeaving() {
  const CharaInfo& info = *pet()->charaInfo();
  const Handle<SerifWindow> bubble = main().ShowSerif(figure(), info.leaveSerif());
  figure().StartFadeAnimation();
  AddShower(node(), RisingSparks(), figure().node().position() + Vec3(0, 1.5f, 0)).Play();
  // The end mark is held back and shown by hand after a further 2.5 s, which gives the fade and
  // the sparks time before the player is invited to tap.
  co_await ui().messageArea->ShowMessage(Localize("grad_event_msg_3", info.defaultName()),
                                         /*showEndMark=*/false);
  co_await WaitSeconds(2.5f);
  co_await WaitForMessageEnd();
  ui().messageArea->messageEnd->Show();
  co_await WaitForTap();

  characters().RemoveWanderCharacter(pet()->idx);
  bubble->Hide();
  ui().messageArea->Hide();
}

void GraduateEvent::OnSotsugyoEventEnd(const GraduationOutcome& outcome) {
  // The record is held here because the graduation data is cleared further down, while the news
  // routine at the end still needs it.
  const std::shared_ptr<OneCharaData> graduate = pet();
  Mgr::UI().isEvent = false;
  Mgr::GameServices().CheckGraduateAchievement(graduate->charaInfo()->rarity);
  Mgr::GameServices().ReportLeaderboard();

  const int partingIndex = data().graduate.trashCharaIndex;
  // The comparison is made before Conclude works on the save. With nobody parting the index is -1,
  // which must not count as a match, whatever the errand holds.
  const bool endsErrand = partingIndex != -1 && Mgr::Save().play().shopping.characterIndex == partingIndex;
  GraduationRules::Conclude(Mgr::Save(), outcome);
  // The pal that the graduation parts with may have been out on an errand, which no notice should end.
  if (endsErrand) Mgr::Notif().ClearAllNotifications();
  if (outcome.isStaying) {
    figure().SetCharacterArea(characters().GetRandomWanderArea());
    characters().RemoveWanderCharacter(data().graduate.trashCharaIndex);
  }
  // The parting index has had its last use just above, so the graduation data can be cleared. This
  // and the next state are set before the save, so that the files record the new game together
  // with the results of the graduation.
  data().graduate.Init();
  data().currentState = StateType::NewGame;
  SaveJournal::SaveTogether(
      Mgr::Save(), {SaveFile::Play, SaveFile::InPlay, SaveFile::Chara, SaveFile::Cached, SaveFile::State});

  Mgr::Audio().PlayPhaseMusic(Phase::Yosho1);
  characters().ResetCharacterTransparent(/*excludeTarget=*/false);
  if (outcome.isStaying) Mgr::Server().StartRoutine(Mgr::Server().UpdateRoomNewsData(graduate));
  stateManager().ChangeState(StateType::NewGame);
}
