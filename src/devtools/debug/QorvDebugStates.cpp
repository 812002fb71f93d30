#include "devtools/debug/QorvDebug.h"

#include "activities/events/QorvEventManager.h"
#include "activities/tutorial/MainTutorial.h"
#include "activities/tutorial/MainTutorialManager.h"
#include "core/util/SceneUtils.h"
#include "devtools/debug/DebugCommands.h"
#include "devtools/debug/DebugScene.h"
#include "devtools/debug/Picker.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/main/MainState.h"
#include "flow/state/StateManager.h"
#include "flow/state/TrainingState.h"
#include "pet/rank/RankupFlow.h"
#include "room/heart/HeartGenerator.h"

namespace devtools {

namespace {

/// The states that belong to a menu of the room, and the flag that unlocks that menu: the game never goes
/// there while the menu is locked, and neither does the debug menu.
constexpr std::pair<StateType, FlagType> MenuStates[] = {
    {StateType::Layout, FlagType::UnlockedLayout},     {StateType::Dictionary, FlagType::UnlockedDictionary},
    {StateType::Shopping, FlagType::UnlockedShopping}, {StateType::Friend, FlagType::UnlockedFriend},
    {StateType::Training, FlagType::UnlockedTraining}, {StateType::TrainingEnd, FlagType::UnlockedTraining},
};

}  // namespace

// Jumps between the states, and the flows that the menu replays in them.

std::optional<std::string> QorvDebug::WhyNot(StateType next) {
  const Handle<Main> room = main();
  if (!room) return "there is no room";
  // A jump in the middle of another change, or into the state that runs, would find the old scene standing;
  // one over an event would abandon it halfway.
  if (room->stateManager->isChanging() || room->stateManager->currentStateType() == next)
    return fmt::format("the state machine is busy or in {} already", next);
  if (Mgr::UI().isEvent) return fmt::format("{} waits until the event that runs has ended", next);
  for (const auto& [state, flag] : MenuStates) {
    if (state == next && !Mgr::Save().flag().IsFlagOn(flag))
      return fmt::format("{} is locked: its menu needs {} first", next, flag);
  }
  // These begin from something the player did in the room: a touched pet, a gift given, a vorla eaten.
  // Without it their scenes would have nothing to show.
  switch (next) {
    case StateType::CharaFocus:
    case StateType::ChangeAccessory:
      return fmt::format("{} opens only from a touched pet", next);
    case StateType::Present:
    case StateType::Accessory:
    case StateType::Affection:
      return fmt::format("{} opens only from a gift given to the pet", next);
    case StateType::Reaction:
      return fmt::format("{} opens only after the pet has eaten a vorla", next);
    // A lesson runs beside the room's state, not in place of it, and has no scene to change to.
    case StateType::Training:
      return fmt::format("{} is a lesson: it starts from the lesson menu", next);
    case StateType::Shopping:
      if (!Mgr::Save().play().shopping.isShopping())
        return fmt::format("{} opens only while a pal is out on an errand", next);
      break;
    case StateType::EventSquare:
      if (!Mgr::Event().isAnyEventHeld()) return fmt::format("{} opens only while an event is held", next);
      break;
    case StateType::Sugoroku: {
      const QorvEventInfo* event = Mgr::Event().current();
      if (!Mgr::Event().isAnyEventHeld() || !event || !event->hasSugoroku)
        return fmt::format("{} opens only while an event with a board game is held", next);
      break;
    }
    default:
      break;
  }
  return std::nullopt;
}

bool QorvDebug::GoTo(StateType next) {
  if (const auto why = WhyNot(next)) return Tell(*why), false;
  // The graduation begins as the game's own does: the pet's event mark first.
  if (next == StateType::Graduate) {
    main()->heartGenerator->Hide();
    main()->OnMainCharacterEventStart(/*isInstant=*/false);
  }
  debug->Close();
  main()->stateManager->ChangeState(next);
  return true;
}

void QorvDebug::LoadMainTutorial() {
  if (!main()) return Tell("there is no room");
  StartRoutine(LoadTourOverlay());
}

Routine<> QorvDebug::LoadTourOverlay() {
  // The tours' overlay, as a tour takes it: the one standing, or its scene loaded beside the room. It
  // comes with everything hidden, and a tour that starts later takes it and unloads it when done.
  const Handle<MainTutorial> overlay =
      co_await SceneUtils::WaitForSceneLoaded<MainTutorial>(MainTutorialManager::SceneName);
  if (!overlay || !main()) co_return;
  overlay->Setup(*main());
  Tell(fmt::format("{} is loaded", MainTutorialManager::SceneName));
}

void QorvDebug::SetupTrainingState() {
  StartRoutine(PickUpLesson());
}

Routine<> QorvDebug::PickUpLesson() {
  while (!main()) co_await NextFrame();
  const auto isInMain = [this] {
    const auto& states = *main()->stateManager;
    return states.currentState() && states.currentStateType() == StateType::Main;
  };
  while (!main() || !isInMain()) co_await NextFrame();
  co_await WaitSeconds(0.5f);
  const Handle<Vorlapet::TrainingState> lesson = Scenes::Find<Vorlapet::TrainingState>();
  Log::Info("TrainingState: {}", lesson ? EnumName(lesson->trainingType) : "none");
  if (!lesson || !main() || !isInMain()) co_return;
  // Only a lesson scene that stands idle is taken up: entering the running one again would start its
  // record and its timer a second time.
  const auto& states = *main()->stateManager;
  if (states.isCurrentTraining() || states.isTChanging()) {
    co_return Log::Info("TrainingState: {} runs already", lesson->trainingType);
  }
  co_await main()->stateManager->StartTrainingState(lesson->trainingType, /*fadeIn=*/true);
}

void QorvDebug::ChangeState() {
  const std::optional<StateType> state = ParseEnum<StateType>(changeStateDropdown->selected());
  if (!state) return Tell("no state to change to");
  GoTo(*state);
}

void QorvDebug::StartFeverNight() {
  GoTo(StateType::Fever);
}

void QorvDebug::StartQorvSelect() {
  GoTo(StateType::QorvSelect);
}

void QorvDebug::StartGraduate() {
  GoTo(StateType::Graduate);
}

void QorvDebug::ForceRankup() {
  if (!Scenes::Find<MainState>() || !main()) return Tell("the main state is not running");
  // Over an event's flow, or another rank-up, two flows would share the room and its event mark.
  if (Mgr::UI().isEvent || main()->stateManager->isChanging())
    return Tell("a rank-up waits until the event that runs has ended");
  debug->Close();
  StartRoutine(RankUp(main()));
}

Routine<> QorvDebug::RankUp(Handle<Main> room) {
  RankData& rank = Mgr::Save().play().rankData;
  while (rank.leftover() > 0) rank.OnCharacterGrad();
  // The lock and the event mark are scopes: should the menu die during the flow, it gives both back.
  const auto locked = Mgr::UI().Locked();
  // The room stands still during the flow, as during an event; the mark is then given back as it was.
  const bool wasEvent = std::exchange(Mgr::UI().isEvent, true);
  const ScopeExit eventEnds([wasEvent] {
    if (Mgr::Instance()) Mgr::UI().isEvent = wasEvent;
  });
  co_await RankupFlow::StartFlow(room);
}

}  // namespace devtools
