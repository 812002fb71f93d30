/*
 * Decides whether widgets receive input and drives the full-screen mask. Every change to the lock
 * count or the forced unlocks goes through ApplyLock, which sets the event system from both.
 * Scopes remember the restart count they began under, and OnReset raises it, so that old scopes
 * cannot disturb the cleared counts.
 */
#include "flow/input/UIManager.h"

#include "engine/draw/Canvas.h"
#include "engine/kit/Kit.h"
#include "ui/CanvasOrder.h"
#include "ui/widget/ConnectingUI.h"

UIManager::Scope::Scope(UIManager& ui, int change)
    : _ui(ui), _change(change), _restartCount(ui._restartCount) {
  ui.ChangeCount(change);
}

UIManager::Scope::Scope(Scope&& other) noexcept
    : _ui(std::exchange(other._ui, {})), _change(other._change), _restartCount(other._restartCount) {}

UIManager::Scope::~Scope() {
  // A moved-from scope has an empty handle and gives nothing back. Without the restart check, an
  // old Locked() scope would take the cleared count to -1, and the next lock would only reach 0
  // and block nothing.
  if (_ui && _ui->_restartCount == _restartCount) _ui->ChangeCount(-_change);
}

UIManager::ForceScope::ForceScope(UIManager& ui) : _ui(ui), _restartCount(ui._restartCount) {
  ui.ForceUnlock();
}

UIManager::ForceScope::ForceScope(ForceScope&& other) noexcept
    : _ui(std::exchange(other._ui, {})), _restartCount(other._restartCount) {}

UIManager::ForceScope::~ForceScope() {
  if (_ui && _ui->_restartCount == _restartCount) _ui->ReleaseForceUnlock();
}

void UIManager::OnCreated() {
  connecting = node().AddChild("connecting").Add<ConnectingUI>();
  Node& canvas = node().AddChild("maskCanvas");
  canvas.Add<Canvas>(CanvasOrder::Mask);
  const kit::Widget mask = kit::Veil(Theme::Ink).Named("mask").Blocking().Add<UIButton>();
  mask.OnClick([this] { OnMaskPressed(); }).Bind(_mask).Hidden().Build(canvas);
}

void UIManager::ChangeCount(int change) {
  _lockCount += change;
  ApplyLock();
}

void UIManager::ApplyLock() {
  // A forced unlock wins over any count. Otherwise Locked() with Unlocked() inside it makes 1 - 1
  // = 0, which lets input through.
  EventSystem::SetEnabled(_forceUnlockCount > 0 || _lockCount <= 0);
}

void UIManager::ForceUnlock() {
  ++_forceUnlockCount;
  ApplyLock();
}

void UIManager::ReleaseForceUnlock() {
  // A release with none held (one from before a restart) must not take away a later holder's.
  if (_forceUnlockCount == 0) return Log::Warning("A forced unlock was released that was not held");
  --_forceUnlockCount;
  ApplyLock();
}

void UIManager::OnReset() {
  ++_restartCount;
  _lockCount = 0;
  isEvent = false;
  _forceUnlockCount = 0;
  ApplyLock();
  DenableMask();
}

bool UIManager::isUIEvent() const {
  return static_cast<bool>(EventSystem::selected());
}

void UIManager::FadeIn(Action onEnd) {
  StartRoutine(FadeMask(1, 0, 0.5f, std::move(onEnd)));
}
void UIManager::FadeOut(Action onEnd, float duration) {
  StartRoutine(FadeMask(0, 1, duration, std::move(onEnd)));
}

Routine<> UIManager::FadeMask(float from, float to, float duration, Action onEnd) {
  // Held until the routine ends, so onEnd also runs with the interface locked.
  const auto lock = Locked();
  ShowMask(from);
  co_await tween().Fade(*_mask, to, duration);
  _mask->node().SetActive(to > 0);
  if (onEnd) onEnd();
}

void UIManager::ShowMask(float alpha) {
  _mask->SetAlpha(alpha);
  _mask->node().SetActive(true);
}

void UIManager::EnableTransparentMask(Action onPressed) {
  _onMaskPressed = std::move(onPressed);
  // Invisible but active, so the mask still catches the press.
  ShowMask(0);
}

void UIManager::DenableMask() {
  _onMaskPressed = {};
  _mask->SetAlpha(0);
  _mask->node().SetActive(false);
}

void UIManager::OnMaskPressed() {
  if (!_onMaskPressed) return;
  _mask->node().SetActive(false);
  // The member is emptied before the action runs, so the action may set up a new transparent mask
  // without losing it.
  std::exchange(_onMaskPressed, {})();
}

void UIManager::OnSceneChanged() {
  ApplyLock();
  FadeIn();
}
