/*
 * Takes a lesson from its entry to the request for its end. StateManager awaits OnEnter, which
 * clears the room and hooks this state to the seconds timer, then PlayTitle, and only then calls
 * StartTimer. From there OnUpdate drives the timer, whose ticks arrive in OnSecsUpdate and use up
 * the time kept in the save state; the tick that ends it asks for the TrainingEnd state. OnExit
 * gives the room and the music back.
 */
#include "flow/state/TrainingState.h"

#include "activities/lesson/LessonRules.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"
#include "engine/kit/Kit.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "pet/character/CharaManager.h"
#include "pet/character/Character.h"
#include "room/Room.h"
#include "room/heart/HeartGetFlow.h"
#include "ui/CanvasOrder.h"
#include "ui/widget/Decorations.h"

using namespace kit;

namespace Vorlapet {

// Builds the card once, at scale zero under an inactive canvas, so nothing shows until Play fills
// in the two labels.
void TrainingTitle::OnCreated() {
  Node& front = node().AddChild("lessonTitle");
  // On the interface's camera, which holds still while the room's moves.
  front.SetLayer(Layer::UI);
  _canvas = front.Add<Canvas>(CanvasOrder::State, Scenes::Find<Main>()->uiCamera);
  const Widget rays = Decorations::Moving(Icon("effect/rays", 900).Tint(Theme::Sun.WithAlpha(0.6f)),
                                          {.rock = 20, .period = 8});
  const Widget words = Column({Label("", 96).Heavy().Outlined(Theme::Sun).Bind(_headerTextUI),
                               Label("", 52).Heavy().Bind(_descriptionTextUI)})
                           .Spacing(12)
                           .Padding(48, 36)
                           .Plated(Theme::Paper, 48, 10)
                           .Width(900);
  _card = Box({rays, words.At(Anchor::Center)}).At(Anchor::Center, 0, 200).Scaled(0).Build(front);
  _canvas->node().SetActive(false);
  if (startOnCreation) Play(Localize("lesson_cooking_name"), Localize("lesson_cooking_hint"));
}

void TrainingTitle::Play(std::string_view header, std::string_view text) {
  _headerTextUI->SetText(header);
  _descriptionTextUI->SetText(text);
  _canvas->node().SetActive(true);
  _card->SetLocalScale(Vec3(0));
  // The steps add up to 0.45 + (TitleSecs - 0.8) + 0.3, or TitleSecs - 0.05, so the card is gone
  // just before the wait in PlayTitle ends. A change to one duration has to be balanced in the
  // interval.
  tween()
      .Sequence()
      .Append(tween().Scale(*_card, 1, 0.45f).SetEase(Ease::OutBack))
      .AppendInterval(LessonRules::TitleSecs - 0.8f)
      .Append(tween().Scale(*_card, 0, 0.3f).SetEase(Ease::InBack))
      .OnComplete([this] { OnPlayEnd(); });
}

void TrainingTitle::OnPlayEnd() {
  _canvas->node().SetActive(false);
}

// The canvas's active flag is the only record of playing: Play sets it and OnPlayEnd clears it.
bool TrainingTitle::isPlaying() const {
  return _canvas->node().isActive();
}

const TrainingInfo& TrainingState::trainingInfo() {
  if (!_trainingInfo) _trainingInfo = Defines().trainingTable.Find(trainingType);
  // A lesson without a row cannot run, so this throws instead of returning an empty description.
  if (!_trainingInfo)
    throw std::runtime_error("The lesson table has no row for " + GetSceneName(trainingType));
  return *_trainingInfo;
}

// Takes the timer already on the node, or else adds one, and keeps the handle for later calls.
SecsTimer& TrainingState::secsTimer() {
  if (!_secsTimer) _secsTimer = node().Get<SecsTimer>();
  if (!_secsTimer) _secsTimer = node().Add<SecsTimer>();
  return *_secsTimer;
}

/// The room's furniture, boxes and other characters step aside for the lesson, and come back after it.
void TrainingState::ShowRoom(bool isShown) const {
  Room& room = *main().room;
  room.layout->node().SetActive(isShown);
  for (FallingObjectManager* boxes : room.boxManagers()) boxes->node().SetActive(isShown);
  if (isShown) return room.chara->SetAllActive();
  for (const Handle<Character>& other : room.chara->characters) {
    // The target stays visible, since it takes part in the lesson. Handles in the list may be
    // empty.
    if (other && other != room.chara->target) other->node().SetActive(false);
  }
}

// Gathers the parts that ShowRoom switches, so a part added there belongs here too. The target is
// included, as the list is not filtered for it.
void TrainingState::ReadRoomAhead() const {
  Room& room = *main().room;
  std::vector<const Node*> parts{&room.layout->node()};
  for (FallingObjectManager* boxes : room.boxManagers()) parts.push_back(&boxes->node());
  for (const Handle<Character>& other : room.chara->characters) {
    if (other) parts.push_back(&other->node());
  }
  Renderer::ReadAhead(parts);
}

Character& TrainingState::character() const {
  return *main().room->chara->target;
}

Routine<> TrainingState::OnEnter() {
  // The lesson stands where the camera looks.
  node().SetPosition({main().mainCam->node().position().x, 0, 0});
  ShowRoom(false);
  secsTimer().Setup();
  secsTimer().AddListener(*this);
  Mgr::Audio().PlayMusic(music, /*loop=*/true);
  // `character()` dereferences the target, so a room without one has to skip this, here and in
  // OnExit.
  if (main().room->chara->target) {
    character().SetInTraining(true);
    if (characterPos) character().node().SetPosition(characterPos->position());
  }
  co_return;
}

Routine<> TrainingState::OnExit(StateType /*next*/) {
  Log::Info("獲得したヴォルラゲージ: {}", totalGuage);
  Mgr::Audio().PlayCurrentPhaseMusic();
  if (main().room->chara->target) character().SetInTraining(false);
  ShowRoom(true);
  co_return;
}

void TrainingState::OnUpdate() {
  // A tick during a change of the main state would ask for the lesson's end while that request is dropped.
  if (!_isEndProc && !stateManager().isChanging()) secsTimer().OnUpdate();
}

void TrainingState::OnSecsUpdate() {
  // The flag starts out true, so ticks during the entry and the title cost no time until
  // StartTimer clears it.
  if (isStopTimer || _isEndProc) return;
  if (!LessonRules::Tick(data().training)) return;
  // Set before the request, so that OnUpdate stops the timer and the end is asked for once.
  _isEndProc = true;
  // Tells the next state which lesson has ended.
  data().trainingEnd.trainingType = trainingType;
  stateManager().ChangeState(StateType::TrainingEnd);
}

Routine<> TrainingState::PlayTitle() {
  title->Play(trainingInfo().name(), trainingInfo().titleDescription());
  co_await WaitSeconds(LessonRules::TitleSecs);
}

void TrainingState::StartTimer() {
  // Calling this on a running clock keeps the first start time.
  if (isStopTimer) startTime = Time::now();
  isStopTimer = false;
}

void TrainingState::StopTimer() {
  // Only the call that really stops the clock writes the file; repeated calls do nothing.
  if (isStopTimer) return;
  Mgr::Save().Save(SaveFile::State);
  isStopTimer = true;
}

void TrainingState::AddGuage(int points) {
  InPlayData& inplay = Mgr::Save().inplay();
  inplay.SetQorvGuage(inplay.qorvGuage() + points);
  // Sums the points as given, apart from the pet's gauge, for the total that OnExit logs.
  totalGuage += points;
  main().heartGetFlow->OnGuageChanged();
}

}  // namespace Vorlapet
