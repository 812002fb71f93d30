/*
 * Fills the scene table that Scenes::Load draws on by name. Most entries are a single component
 * added to the scene's root, which two small templates turn into a registered function. Scenes of
 * a state take their name from the state type, the others from a literal, a constant or the
 * lesson's training type.
 */
#include "app/GameScenes.h"

#include "activities/board/SugorokuState.h"
#include "activities/dictionary/DictionaryState.h"
#include "activities/errand/ShoppingState.h"
#include "activities/events/EventSquareState.h"
#include "activities/lesson/LessonScenes.h"
#include "activities/lesson/TrainingEndEvent.h"
#include "activities/tutorial/MainTutorial.h"
#include "activities/tutorial/MainTutorialManager.h"
#include "activities/tutorial/TutorialEvent.h"
#include "core/types/StateType.h"
#include "engine/scene/Scenes.h"
#include "flow/boot/LogoScene.h"
#include "flow/boot/TransmitScene.h"
#include "flow/fever/FeverNight.h"
#include "flow/main/InitialState.h"
#include "flow/main/MainState.h"
#include "flow/main/RoomScene.h"
#include "online/friends/visit/FriendState.h"
#include "pet/evolve/EvolveEvent.h"
#include "pet/evolve/ReactionEvent.h"
#include "pet/focus/CharaFocusState.h"
#include "pet/gift/AccessoryEvent.h"
#include "pet/gift/AffectionEvent.h"
#include "pet/gift/ChangeAccessoryEvent.h"
#include "pet/gift/PresentEvent.h"
#include "pet/graduate/GraduateEvent.h"
#include "pet/graduate/NewGameEvent.h"
#include "pet/offer/VorlaSelection.h"
#include "room/layout/LayoutState.h"
#include "ui/menu/MainMenu.h"

namespace {

/// A scene that is one component, which builds the rest.
template <class T>
void Register(std::string name) {
  // Only the recipe is stored: a T is made when the function runs on a root, not at registration.
  // It captures nothing, so it can be run for any number of loads.
  Scenes::Register(std::move(name), [](Node& root) { root.Add<T>(); });
}

// Takes the name from GetSceneName, so registration and any lookup through that function agree
// without a second spelling. A new state with a scene of its own needs a line below.
template <class T>
void Register(StateType type) {
  Register<T>(GetSceneName(type));
}

}  // namespace

void RegisterGameScenes() {
  Register<LogoScene>("logo");
  Register<TransmitScene>("transmit");
  // The room is put together by a function instead of one component, so it bypasses the template.
  Scenes::Register("base", BuildRoomScene);
  Register<MainMenu>("menu");
  Register<LayoutState>(StateType::Layout);
  Register<FriendState>(StateType::Friend);
  Register<CharaFocusState>(StateType::CharaFocus);
  Register<PresentEvent>(StateType::Present);
  Register<AccessoryEvent>(StateType::Accessory);
  Register<AffectionEvent>(StateType::Affection);
  Register<ChangeAccessoryEvent>(StateType::ChangeAccessory);
  Register<InitialState>(StateType::Initial);
  Register<MainState>(StateType::Main);
  Register<FeverNight>(StateType::Fever);
  Register<VorlaSelection>(StateType::QorvSelect);
  Register<ReactionEvent>(StateType::Reaction);
  Register<EvolveEvent>(StateType::Evolve);
  Register<GraduateEvent>(StateType::Graduate);
  Register<Vorlapet::NewGameEvent>(StateType::NewGame);
  Register<TutorialEvent>(StateType::Tutorial);
  // This scene has no state type; the manager's constant is its name.
  Register<MainTutorial>(MainTutorialManager::SceneName);
  Register<SugorokuState>(StateType::Sugoroku);
  Register<EventSquareState>(StateType::EventSquare);
  Register<ShoppingState>(StateType::Shopping);
  Register<DictionaryState>(StateType::Dictionary);
  RegisterLessons();
}

// The end of a lesson is a state, while the lessons are named by training type. The template has
// no overload for that type, so their names are looked up here and passed as text.
void RegisterLessons() {
  Register<TrainingEndEvent>(StateType::TrainingEnd);
  Register<CookingScene>(GetSceneName(TrainingType::Cooking));
  Register<BlackMagicScene>(GetSceneName(TrainingType::BlackMagic));
  Register<BlackWhiteScene>(GetSceneName(TrainingType::BlackWhite));
  Register<DJScene>(GetSceneName(TrainingType::DJ));
  Register<WaterfallScene>(GetSceneName(TrainingType::Waterfall));
}
