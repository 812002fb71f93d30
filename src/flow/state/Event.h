#pragma once

#include "flow/input/UIManager.h"
#include "flow/state/State.h"
#include "pet/speech/MsgContext.h"

class Character;
class SerifWindow;

namespace Vorlapet {

/// A scripted state. It holds the interface lock for its whole life, and saves nothing on going to the
/// background: each of its steps saves what it changed.
class Event : public State {
public:
  using State::State;

  Routine<> OnEnter() override;
  Routine<> OnExit(StateType next) override;
  void OnUpdate() override;
  void OnAppUnfocus() override {}

protected:
  /// The script. It belongs to the event, so it ends with the event's scene.
  virtual Routine<> OnEventStart() { co_await NextFrame(); }
  virtual Routine<> OnEventExit(StateType /*next*/) { co_await NextFrame(); }
  virtual void OnEventUpate() {}

  Routine<> WaitForTap();
  /// Until the message box has typed its text; a tap completes it at once.
  Routine<> WaitForMessageEnd();
  /// Until the bubble has; a tap does not hurry a character.
  Routine<> WaitForSerifEnd(Handle<SerifWindow> bubble);

  /// The target says a line chosen for the context, the message box adds `narration` or else the line's
  /// own, and a tap puts both away. Gives the line; without one it logs an error and shows nothing.
  Routine<const SerifBase*> ShowMsgWith(MsgContext context, Handle<Character> target,
                                        const Narration* narration);
  Routine<const SerifBase*> ShowMsgWith(MsgContext context, Handle<Character> target, const SerifBase* line,
                                        const Narration* narration);

  /// The waits end by themselves.
  bool isSkipMode = false;
  /// The waits leave the interface lock alone, so that a skip button stays usable.
  bool isGraduateEvent = false;

private:
  std::optional<UIManager::Scope> LockUnlessGraduating() const;

  std::optional<UIManager::Scope> _lock;
  bool _isTouchEnded = false;
};

}  // namespace Vorlapet
