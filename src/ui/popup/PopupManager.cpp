/*
 * Keeps a list of popups whose first entry is the one on show, above a single backdrop that is
 * moved to lie right behind it. ShowCurrent brings whatever is in front to the top, or switches
 * the backdrop off when nothing is left. A popup is attached before it enters the list, and it
 * leaves the list before it is told to hide.
 */
#include "ui/popup/PopupManager.h"

void PopupManager::OnCreated() {
  node().SetLayer(Layer::UI);
  node().Add<Canvas>(_order, _camera);
  const kit::Widget backdrop = kit::Veil(Theme::Ink).Named("backdrop").Blocking().Add<UIButton>();
  backdrop.OnClick([this] { CloseByBackground(); }).Bind(_black).Hidden().Build(node());
}

void PopupManager::AddStack(PopUpWindowBase& popup) {
  popup.Attach(*_black, *this);
  _stack.emplace_back(popup);
  if (_stack.size() == 1) ShowCurrent();
}

void PopupManager::PushStack(PopUpWindowBase& popup) {
  popup.Attach(*_black, *this);
  _stack.insert(_stack.begin(), popup);
  ShowCurrent();
}

void PopupManager::ShowCurrent() {
  if (_stack.empty()) return _black->node().SetActive(false);
  PopUpWindowBase& front = *_stack.front();
  _black->node().SetAsLastSibling();
  front.node().SetAsLastSibling();
  // A popup that was covered by a pushed one is still open when it comes back to the front.
  if (front.isOpen()) {
    front.ShowPopupAgain();
  } else {
    front.ShowPopup();
  }
}

void PopupManager::HideCurrentPopup() {
  if (current()) Hide(*current());
}

void PopupManager::Hide(PopUpWindowBase& popup) {
  // Read before the erase, after which current() is already the next in line.
  const bool wasInFront = current().get() == &popup;
  // A popup that has already left the queue stops here, so hiding it twice has no further effect.
  if (std::erase(_stack, Handle(popup)) == 0) return;
  if (!wasInFront) return popup.OnHideEnd();
  popup.HidePopup();
  // A popup without animation has run its onHide by now, which may have opened the next already.
  ShowCurrent();
}

void PopupManager::HideAllPopups() {
  // The queue is emptied before any popup is told, so a callback that queues a new one cannot
  // disturb this loop.
  const auto leaving = std::exchange(_stack, {});
  for (const Handle<PopUpWindowBase>& popup : leaving) {
    if (popup == leaving.front()) {
      popup->HidePopup();
    } else {
      popup->OnHideEnd();
    }
  }
  ShowCurrent();
}

void PopupManager::OnReset() {
  _stack.clear();
  for (const auto& popup : node().GetAllInChildren<PopUpWindowBase>()) popup->node().Destroy();
  ShowCurrent();
}

void PopupManager::OnBackPressed() {
  if (current()) current()->OnBackPressed();
}

void PopupManager::CloseByBackground() {
  if (current() && current()->allowBackgroundClose) HideCurrentPopup();
}

Routine<> PopupManager::Emptied() {
  co_await WaitUntil([this] { return _stack.empty(); });
}

void PopupManager::OnFrame() {
  // The key is used up even when it closes nothing, so that whatever lies behind never hears it.
  if (!_stack.empty() && Input::ConsumeBack() && EventSystem::isEnabled()) CloseByBackground();
}
