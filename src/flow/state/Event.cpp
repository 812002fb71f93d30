/*
 * Runs a scripted scene as a state: the interface is locked from OnEnter until OnEventExit has
 * finished, while the script runs as a routine of its own. The waits here pace that script. They
 * share _isTouchEnded, which OnUpdate sets and each wait clears first, so an earlier tap never
 * counts for a later wait.
 */
#include "flow/state/Event.h"

#include "flow/Mgr.h"
#include "flow/input/Taps.h"
#include "flow/main/Main.h"
#include "pet/character/Character.h"
#include "pet/speech/MessageArea.h"
#include "pet/speech/MsgManager.h"
#include "pet/speech/SerifWindow.h"
#include "ui/canvas/UICanvas.h"

namespace Vorlapet {

Routine<> Event::OnEnter() {
  _lock.emplace(Mgr::UI().Locked());
  Mgr::UI().isEvent = true;
  // Started, not awaited, so entering the state is over after one frame while the script goes on.
  StartRoutine(OnEventStart());
  co_await NextFrame();
}

Routine<> Event::OnExit(StateType next) {
  co_await OnEventExit(next);
  _lock.reset();
  Mgr::UI().isEvent = false;
}

void Event::OnUpdate() {
  if (IsFirstTouch(TouchPhase::Ended)) _isTouchEnded = true;
}

// The caller must keep the result in a local, since the lock lasts only as long as the scope
// object.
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

Routine<> Event::WaitForMessageEnd() {
  _isTouchEnded = false;
  const auto lock = Mgr::UI().Locked();
  const Handle<RichMessageText> text = ui().messageArea->messageText;
  co_await WaitUntil([&] { return !text->isShowing() || _isTouchEnded; });
  // Text that ended by itself needs nothing more; otherwise a tap came first and the rest is shown
  // at once.
  if (!text->isShowing()) co_return;
  Mgr::Audio().PlaySound(AudioManager::text_skip);
  text->ShowInstantly();
}

Routine<> Event::WaitForSerifEnd(Handle<SerifWindow> bubble) {
  _isTouchEnded = false;
  const auto lock = LockUnlessGraduating();
  // Unlike WaitForMessageEnd, a tap does not cut this short; only skip mode does.
  co_await WaitUntil([&] { return !bubble->messageText->isShowing() || isSkipMode; });
  if (bubble->messageText->isShowing()) bubble->messageText->ShowInstantly();
}

Routine<const SerifBase*> Event::ShowMsgWith(MsgContext context, Handle<Character> target,
                                             const Narration* narration) {
  const SerifBase* line = Mgr::Msg().ChooseSerif(context);
  return ShowMsgWith(context, target, line, narration);
}

Routine<const SerifBase*> Event::ShowMsgWith(MsgContext context, Handle<Character> target,
                                             const SerifBase* line, const Narration* narration) {
  if (!line) {
    Log::Error("serif が null です: {}", context.type);
    co_return nullptr;
  }

  const Handle<SerifWindow> bubble = main().ShowSerif(*target, Mgr::Msg().Format(*line, context));
  // A narration passed in takes precedence over the line's own.
  if (!narration) narration = line->narration;
  if (narration) {
    co_await ui().messageArea->ShowMessage(Mgr::Msg().Format(*narration, context));
    co_await WaitForMessageEnd();
  } else {
    co_await WaitForSerifEnd(bubble);
  }
  // Clears the touch first, so the tap that completed the text does not also dismiss it.
  co_await WaitForTap();
  bubble->Hide();
  ui().messageArea->Hide();
  co_return line;
}

}  // namespace Vorlapet
