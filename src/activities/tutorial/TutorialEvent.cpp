/*
 * Runs one introduction, picked by the current tutorial type, as a chain of coroutines, then
 * switches to the main state. Popups and notifications hold the chain until they close. The
 * television introduction speaks through the message area instead, while a black sheet with a
 * round hole closes in on the set. Both moves of the hole go through one shared tween.
 */
#include "activities/tutorial/TutorialEvent.h"

#include "activities/tutorial/HelpPages.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/speech/MessageArea.h"
#include "room/furniture/FurnitureTV.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

// At this scale the hole, 240 across, measures 2400; the television's scale of 2 brings it down to
// 480.
constexpr float WideOpen = 10;

}  // namespace

void TutorialEvent::OnCreated() {
  node().Add<Canvas>(CanvasOrder::Speech - 1);
  _focus = node().AddChild("focus");
  kit::Sheet(Theme::Ink).Bind(_black).Hidden().Build(node());
  // The mask sits on a node of its own, so the hole can move and grow without moving the sheet.
  _black->mask = _focus->Add<CircleMask>();
  _black->mask->diameter = 240;
}

Routine<> TutorialEvent::OnEventStart() {
  menuUI().HideWindow(/*isEvent=*/false);
  menuUI().bottomMenuUI->Hide(/*isInstant=*/true);
  co_await WaitSeconds(0.6f);
  co_await Play();
  stateManager().ChangeState(StateType::Main);
}

// The first evolution shows two things in turn: the notification waits until the help popup is
// closed.
Routine<> TutorialEvent::Play() {
  switch (data().tutorial.currentType) {
    case TutorialType::Intro:
      co_return co_await ShowHelpPopup(HelpPages::First());
    case TutorialType::FirstEvolve:
      co_await ShowHelpPopup(HelpPages::Evolve());
      co_return co_await ShowNotification("header_congrats", "notify_book_unlock");
    case TutorialType::FirstTV:
      co_return co_await OnTvTutorial();
    case TutorialType::Vorla:
      co_return co_await ShowHelpPopup(HelpPages::Vorla());
    case TutorialType::FirstTraining:
      co_return co_await ShowNotification("header_congrats", "notify_okeiko_unlock");
  }
}

Routine<> TutorialEvent::ShowHelpPopup(HelpPage page) {
  const Handle<HelpPopup> popup = main().popupManager->AddStack<HelpPopup>();
  popup->Setup(std::move(page));
  // Named so that it lives until the popup has closed; a temporary would be gone at the end of
  // this line.
  const auto unlocked = Mgr::UI().Unlocked();
  co_await popup->Closed();
}

Routine<> TutorialEvent::ShowNotification(std::string headerKey, std::string contentKey) {
  const auto popup = NotificationPopup::Enqueue(*main().popupManager, headerKey, contentKey);
  const auto unlocked = Mgr::UI().Unlocked();
  co_await popup->Closed();
}

Routine<> TutorialEvent::OnTvTutorial() {
  MessageArea& messages = *ui().messageArea;
  const Handle<FurnitureTV> television = Scenes::Find<FurnitureTV>();
  // Started, not awaited, so the first message appears while the circle is still closing in.
  // Without a television the messages run undimmed.
  if (television) StartRoutine(ShowFocus(television->node().position(), 2, 0.7f));
  co_await messages.ShowMessage(Localize("tutorial_tv_0"));
  co_await Read();
  messages.ShowNextMessage(Localize("tutorial_tv_1"));
  co_await Read();
  messages.ShowNextMessage(Localize("tutorial_tv_2"));
  co_await Read();
  if (television) co_await HideFocus(0.7f);
  messages.Hide();
}

Routine<> TutorialEvent::Read() {
  co_await WaitForMessageEnd();
  co_await WaitForTap();
}

Routine<> TutorialEvent::ShowFocus(Vec3 roomPosition, float scale, float duration) {
  // The point is projected once, so the hole does not follow a camera that moves later.
  _focus->SetPosition({Vec2(main().mainCam->WorldToScreen(roomPosition)), 0});
  _focus->SetLocalScale(WideOpen);
  _black->SetAlpha(0);
  _black->node().SetActive(true);
  MoveFocus(scale, 0.2f, duration, Ease::InCubic);
  co_await WaitSeconds(duration);
}

Routine<> TutorialEvent::HideFocus(float duration) {
  MoveFocus(WideOpen, 0, duration, Ease::OutCubic);
  co_await WaitSeconds(duration);
  // The sheet goes inactive only after the fade's full duration, or it would vanish in mid-move.
  _black->node().SetActive(false);
}

void TutorialEvent::MoveFocus(float scale, float alpha, float duration, Ease ease) {
  // Ends the earlier move first, so that two tweens never pull at the same scale and alpha.
  _tween.Kill();
  _tween = tween()
               .Sequence()
               .Append(tween().Scale(*_focus, scale, duration).SetEase(ease))
               .Join(tween().Fade(*_black, alpha, duration));
}
