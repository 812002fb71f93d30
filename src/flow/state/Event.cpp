#include "flow/state/Event.h"

#include "flow/Mgr.h"

namespace Vorlapet {

Routine<> Event::OnEnter() {
  _lock.emplace(Mgr::UI().Locked());
  Mgr::UI().isEvent = true;
  StartRoutine(OnEventStart());
  co_await NextFrame();
}

Routine<> Event::OnExit(StateType next) {
  co_await OnEventExit(next);
  _lock.reset();
  Mgr::UI().isEvent = false;
}

void Event::OnUpdate() {
  if (!Input::touches().empty() && Input::touches().front().phase == TouchPhase::Ended) _isTouchEnded = true;
}

std::optional<UIManager::Scope> Event::LockUnlessGraduating() const {
  if (isGraduateEvent) return std::nullopt;
  return Mgr::UI().Locked();
}

Routine<> Event::WaitForTap() {
  _isTouchEnded = false;
  const auto lock = LockUnlessGraduating();
  co_await WaitUntil([this] { return _isTouchEnded || isSkipMode; });
  if (isSkipMode) Mgr::Audio().PlaySound(AudioManager::event_tap_next);
}

}  // namespace Vorlapet
