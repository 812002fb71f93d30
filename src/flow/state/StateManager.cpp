#include "flow/state/StateManager.h"

#include "activities/lesson/LessonArt.h"
#include "engine/base/ProgramPages.h"
#include "engine/draw/Renderer.h"
#include "flow/Mgr.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "flow/state/TrainingState.h"

namespace Vorlapet {
namespace {

auto Hold(LockSet& locks) {
  return ScopeExit([&locks, token = locks.Take()] { locks.Release(token); });
}

template <class T, class Type>
Routine<Handle<T>> LoadAndFind(Type type, const Type T::* field) {
  co_await Scenes::Load(GetSceneName(type));
  for (const Handle<T>& state : Scenes::FindAll<T>()) {
    if ((*state).*field == type) co_return state;
  }
  throw std::runtime_error(fmt::format("the scene {} lacks its state", GetSceneName(type)));
}

}  // namespace

StateManager::StateManager(Main& main) : _main(main) {}

TransmitScene& StateManager::trans() {
  if (!_trans) _trans = Scenes::Find<TransmitScene>();
  return *_trans;
}

void StateManager::ChangeState(StateType next) {
  if (std::exchange(_alreadySceneChanging, true)) return Log::Error("scene changing already");
  StartRoutine(Change(next));
}

Routine<> StateManager::Change(StateType next) {
  Log::Info("ChangeState([{}]->[{}])", _currentState ? _currentState->ToString() : "null", next);
  const auto changing = Hold(_locks);
  const auto lock = Mgr::UI().Locked();
  if (_currentState) {
    // A change asked for while the current state is still entering cuts its entry short: the rest of it
    // would run on a state whose scene is gone.
    _entering.Stop();
    co_await _currentState->OnExit(next);
    co_await Scenes::Unload(GetSceneName(_currentStateType));
    // The screen left read its own code and tables; the next one reads what it needs again.
    ProgramPages::Forget();
  }
  co_await LoadState(next);
  _alreadySceneChanging = false;
  _entering = _currentState->StartRoutine(_currentState->OnEnter());
  co_await _entering;
}

Routine<> StateManager::StartInitialState() {
  const auto changing = Hold(_locks);
  co_await LoadState(initialState);
  co_await _currentState->OnEnter();
}

Routine<> StateManager::LoadState(StateType type) {
  _currentState = co_await LoadAndFind(type, &State::stateType);
  _currentStateType = type;
  _currentState->SetMain(*_main);
  co_await NextFrame();
}

void StateManager::ChangeTrainingState(TrainingType next, Action executedInFadeOut) {
  StartRoutine(ChangeLesson(next, std::move(executedInFadeOut)));
}

Routine<> StateManager::ChangeLesson(TrainingType next, Action executedInFadeOut) {
  const auto changing = Hold(_tlocks);
  const auto lock = Mgr::UI().Locked();
  // The backdrop, a picture as large as the screen, is read during the fade instead of in the lesson's first
  // frame.
  if (const auto lesson = static_cast<std::size_t>(ToInt(next)); lesson < LessonArt::Backdrops.size())
    Renderer::ReadAhead(LessonArt::Backdrops[lesson]);
  // Likewise the room, which comes back under the closed fade when the lesson ends.
  if (next == TrainingType::None && _currentTState) _currentTState->ReadRoomAhead();
  co_await trans().FadeOut(1.0f);
  if (executedInFadeOut) executedInFadeOut();
  if (next == TrainingType::None) {
    co_await EndLesson();
  } else {
    co_await StartTrainingState(next, /*fadeIn=*/true);
  }
}

Routine<> StateManager::StartTrainingState(TrainingType next, bool fadeIn) {
  _main->OnLessonStart();
  // The lesson's record was saved with its price when it was bought; a lesson that comes here without
  // one is started now.
  if (Mgr::Save().state().training.type != next) {
    Mgr::Save().state().training.Start(next);
    Mgr::Save().Save(SaveFile::State);
  }
  _currentTState = co_await LoadAndFind(next, &TrainingState::trainingType);
  _currentTState->SetMain(*_main);
  co_await _currentTState->OnEnter();
  if (fadeIn) co_await trans().FadeIn(0.7f);
  co_await _currentTState->PlayTitle();
  _currentTState->StartTimer();
}

Routine<> StateManager::EndLesson() {
  _main->OnEventEnd();
  if (_currentTState) {
    co_await _currentTState->OnExit(StateType{-1});
    co_await Scenes::Unload(GetSceneName(_currentTState->trainingType));
  }
  co_await trans().FadeIn(0.7f);
}

void StateManager::Forward(void (State::*call)()) {
  if (_currentState && !isChanging()) (*_currentState.*call)();
  if (_currentTState && !isChanging() && !isTChanging()) (*_currentTState.*call)();
}

}  // namespace Vorlapet
