/*
 * Builds the buttons that lead into a held event and shows them only when the subclass's
 * IsAvailable() agrees. Show() asks that first: a refusal is logged and switches the whole node
 * off, otherwise the button fades in and its time left is worked out afresh. Hide() fades the
 * button and leaves its node active.
 */
#include "ui/event/EventEntryButton.h"

#include "core/defines/HeldEvent.h"
#include "ui/canvas/HudKit.h"
#include "ui/event/EventLeftDays.h"
#include "ui/widget/Decorations.h"

using namespace kit;

void EventEntryButton::OnCreated() {
  const Widget leftDays = Row({Image(EventLeftDays::authored).Size(48, 48).Bind(_leftDaysImage),
                               Label("", Theme::SmallText).Heavy().OneLine().Bind(_leftDaysText)})
                              .Spacing(6)
                              .Padding(16, 4)
                              .Plated(Theme::Paper, Theme::Round)
                              .Hug()
                              .Bind(_leftDays);
  Column({ButtonOf(_name,
                   {Decorations::Rocking(Icon(_icon, 72).Bind(_image), 4, 2.6f),
                    Label(Localize(_labelKey), Theme::ButtonText).Heavy().OneLine().Bind(_label)},
                   Style::Accent)
              .Bind(_button)
              .OnClick([this] { OnPressed(); }),
          leftDays, Box({hud::LockMark()}).Size(96, 96).Tappable(_name + "Lock").Bind(_lockButton).Hidden(),
          Badge().Bind(_badge).Hidden()})
      .Spacing(8)
      .Hug()
      .Fading()
      .Become(node());
}

void EventEntryButton::Show() {
  if (!IsAvailable()) {
    LogUnavailable();
    _button->interactable = false;
    node().SetActive(false);
    return;
  }
  LogShown(true);
  // An earlier refusal may have switched the node off, so it is switched on before the fade.
  node().SetActive(true);
  Fade(true);
  _leftDays->SetActive(true);
  EventLeftDays::Show(*_leftDaysText, *_leftDaysImage, EventLeftDays::OfHeldEvent());
}

void EventEntryButton::Hide() {
  LogShown(false);
  // The time left goes at once, as the label does in Fade(); the rest takes 0.6 seconds.
  _leftDays->SetActive(false);
  Fade(false);
}

bool EventSquareButton::IsAvailable() const {
  return HeldEvent::isHeld();
}

void EventSquareButton::LogUnavailable() const {
  Log::Info("イベントが開催されていないためイベントボタンは表示しない");
}

bool SugorokuButton::IsAvailable() const {
  // The middle test keeps the last one from reading through a null info().
  return HeldEvent::isHeld() && HeldEvent::info() && HeldEvent::info()->hasSugoroku;
}

void SugorokuButton::LogUnavailable() const {
  Log::Info("双六イベントが開催されていないため双六ボタンは表示しない");
}

void SugorokuButton::LogShown(bool isShown) const {
  if (isShown) {
    Log::Info("双六ボタンを表示する");
  } else {
    Log::Info("双六ボタンを非表示にする");
  }
}
