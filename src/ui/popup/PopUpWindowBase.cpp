/*
 * Opens and closes a modal window and supplies its standard parts. The queue attaches itself and
 * the shared backdrop, then calls ShowPopup; Close only asks the queue, which has HidePopup to end
 * the window. Every closing passes through OnHideEnd, which releases the tap lock, lets Closed
 * finish and emits onHide.
 */
#include "ui/popup/PopUpWindowBase.h"

#include "engine/text/UIText.h"
#include "flow/Mgr.h"
#include "ui/popup/PopupManager.h"

using namespace kit;

Widget PopUpWindowBase::Window(std::string name, Widgets content) {
  content.insert(content.begin(), Title().Bind(header_text));
  content.push_back(CloseButton());
  return Dialog(std::move(name), std::move(content));
}

Widget PopUpWindowBase::CloseButton() {
  const Widget button = IconButton("close", "icon/close", Theme::Pink, 104).At(Anchor::TopRight, 28, 28);
  return button.Bind(close_button).OnClick([this] { Close(); });
}

Widget PopUpWindowBase::OkButton(std::string text) {
  return Button("ok", text.empty() ? Localize("ok") : text).Bind(okButton).OnClick([this] { OnOkPressed(); });
}

void PopUpWindowBase::BlinkHeader() {
  tween()
      .Fade(*header_text, 0.7f, 0.16f)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Forever, LoopType::Yoyo)
      .SetUnscaled();
}

void PopUpWindowBase::Attach(UIImage& black, PopupManager& queue) {
  _black = black;
  popupManager = queue;
  _isFinished = false;
}

Routine<> PopUpWindowBase::Closed() {
  // The second test ends the wait even if the popup goes away without reaching OnHideEnd.
  co_await WaitUntil([this] { return _isFinished || !isAlive(); });
}

void PopUpWindowBase::Close() {
  if (popupManager) popupManager->Hide(*this);
}

void PopUpWindowBase::OnBackPressed() {
  if (allowBackgroundClose) Close();
}

void PopUpWindowBase::SetCloseInteractable(bool isInteractable) {
  if (close_button) close_button->interactable = isInteractable;
}

void PopUpWindowBase::SetCloseShown(bool isShown) {
  // Kept as well as applied, because ShowPopup sets the button from it at each opening.
  showClose = isShown;
  if (close_button) close_button->node().SetActive(isShown);
}

void PopUpWindowBase::ShowPopup() {
  // Ends an animation that is still running before the new state is set, so that it cannot go on
  // changing the reopened window.
  Tweens::Complete(node());
  _isOpen = true;
  _isFinished = false;
  _tapLock = Mgr::GS().LockTap();
  node().SetActive(true);
  node().SetLocalScale(1);
  if (settings.animType == PopupAnimType::Scale) {
    node().SetLocalScale(settings.startScale);
    ScaleLocked(Vec3(1), settings.openSeconds, settings.openEaseType);
  }
  DimBackdrop();
  if (soundOnShow) Mgr::Audio().PlaySound(soundOnShow);
  if (close_button) close_button->node().SetActive(showClose);
}

void PopUpWindowBase::DimBackdrop() {
  Tweens::Kill(*_black);
  // A hidden backdrop fades in from clear, while a visible one keeps its shade and is only ever
  // darkened. For a target of 0.6, a backdrop at 0.3 fades up and one at 0.8 stays as it is.
  if (!_black->node().isActive()) _black->SetAlpha(0);
  _black->node().SetActive(true);
  if (_black->alpha() < settings.blackAlpha)
    popupManager->tween().Fade(*_black, settings.blackAlpha, settings.openSeconds).SetUnscaled();
}

void PopUpWindowBase::ShowPopupAgain() {
  Tweens::Kill(*_black);
  _black->SetAlpha(settings.blackAlpha);
}

void PopUpWindowBase::HidePopup() {
  _isOpen = false;
  // Without the scale animation the closing ends within this call, so onHide is emitted before
  // HidePopup returns.
  if (settings.animType != PopupAnimType::Scale) return OnHideEnd();
  Tweens::Complete(node());
  ScaleLocked({Vec2(settings.closeEndScale), 1}, settings.closeSeconds, settings.closeEaseType)
      .OnComplete([this] { OnHideEnd(); });
}

/// No widget input arrives while it moves. Unscaled, so that an ad cannot freeze it with the lock held.
Tween PopUpWindowBase::ScaleLocked(Vec3 scale, float seconds, Ease ease) {
  // The callback shares ownership of the lock, which therefore outlives this function. It is
  // released on kill rather than on completion, so an animation that is cut short gives it back
  // too.
  const auto lock = std::make_shared<std::optional<UIManager::Scope>>(Mgr::UI().Locked());
  return tween().Scale(node(), scale, seconds).SetEase(ease).SetUnscaled().OnKill([lock] { lock->reset(); });
}

void PopUpWindowBase::OnHideEnd() {
  _isOpen = false;
  _isFinished = true;
  // The exchange leaves an empty lock behind, so the same one is not handed back twice.
  Mgr::GS().UnlockTap(std::exchange(_tapLock, {}));
  node().SetActive(false);
  if (removedAfterClose) node().Destroy();
  // Comes last, so that listeners find the popup marked as finished and its tap lock already
  // released.
  onHide.Emit();
}

Widget YesNoPopupBase::NoButton(std::string text) {
  const Widget button = Button("no", text.empty() ? Localize("no") : text, Style::Quiet);
  return button.Bind(noButton).OnClick([this] { OnNoPressed(); });
}

void YesNoPopupBase::SetNoText(std::string_view text) {
  noButton->node().GetInChildren<UIText>()->SetText(text);
}

Widget YesNoPopupBase::Answers(std::string noText, std::string yesText) {
  // The "yes" button is the ok button under another name, so its press arrives in OnOkPressed.
  return Row({NoButton(std::move(noText)).Grow(),
              OkButton(yesText.empty() ? Localize("yes") : yesText).Named("yes").Grow()});
}
