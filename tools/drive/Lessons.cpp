/*
 * Drives the game to a finished lesson, with Autoplay for the way there and back. The order
 * matters: the lesson is chosen once lessons are unlocked, then meals are played until it can be
 * paid for, and then it is bought from the room. A loop then runs frames, with a scoring tap now
 * and then, until the lesson's end state.
 */
#include "Lessons.h"

#include "Autoplay.h"
#include "Stage.h"
#include "activities/lesson/LessonRules.h"
#include "activities/lesson/LessonScenes.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"

namespace {

constexpr int FramesBetweenTaps = 12;
constexpr double LongestLessonSeconds = 10 * 60;

// An unknown name throws. Without a name, the first affordable row in table order wins, even if a
// later one costs less. If none is affordable, the cheapest is returned: of prices 80, 60 and 70,
// that is 60.
const TrainingInfo* Choose(const std::optional<std::string>& name) {
  if (name) {
    const std::optional<TrainingType> type = ParseEnum<TrainingType>(*name);
    const TrainingInfo* row = type ? Defines().trainingTable.Find(*type) : nullptr;
    if (!row) throw ScriptError("no such lesson: " + *name);
    return row;
  }
  const TrainingInfo* cheapest = nullptr;
  for (const TrainingInfo& row : Defines().trainingTable) {
    if (LessonRules::CanAfford(row, Mgr::Save().inplay().coin)) return &row;
    if (!cheapest || row.requiredCoin < cheapest->requiredCoin) cheapest = &row;
  }
  return cheapest;
}

// Unlike Player::Click, this does not scroll, and it also holds back while the event system is
// locked.
void Click(Player& player, const std::string& target) {
  for (int frame = 0; frame < 600; ++frame) {
    if (const auto spot = Stage::Locate(target);
        spot && spot->isReachable() && !Mgr::UI().isEventSystemLocked()) {
      player.Tap(spot->point);
      return;
    }
    player.Step();
  }
  throw ScriptError("the lesson's " + target + " did not come");
}

/// Something of the lesson's that a tap scores on.
std::optional<Vec2> AnyScoringThing() {
  for (const Handle<FallingThing>& thing : Scenes::FindAll<FallingThing>()) {
    const Stage::Spot spot = Stage::Locate(thing->node());
    if (spot.isReachable()) return spot.point;
  }
  for (const Handle<BlackMagicScene>& lesson : Scenes::FindAll<BlackMagicScene>()) {
    const Stage::Spot spot = Stage::Locate(lesson->pot->node());
    if (spot.isReachable()) return spot.point;
  }
  return std::nullopt;
}

}  // namespace

void PlayToLesson(Player& player, const std::optional<std::string>& name) {
  Autoplay autoplay(player);
  autoplay.ToRoom();
  while (!Mgr::Save().flag().IsFlagOn(FlagType::UnlockedTraining)) autoplay.ToGraduation();
  const TrainingInfo* row = Choose(name);
  while (!LessonRules::CanAfford(*row, Mgr::Save().inplay().coin)) autoplay.ToMeal();
  autoplay.ToRoom();

  Click(player, "lessonButton");
  Click(player, fmt::format("lesson{}", row->type));
  Click(player, "chosenLesson/decide");
  const Handle<Main> main = Scenes::Find<Main>();
  const double deadline = Time::unscaledNow() + LongestLessonSeconds;
  // This counts turns of the loop, not engine frames, since a tap runs two frames. Turns 12, 24
  // and so on may tap, but only while the training state is current and not changing.
  for (int frame = 1; StateName() != "TrainingEnd"; ++frame) {
    if (Time::unscaledNow() > deadline) throw ScriptError("the lesson did not end");
    const auto point = frame % FramesBetweenTaps == 0 && main->stateManager->isCurrentTraining() &&
                               !main->stateManager->isTChanging()
                           ? AnyScoringThing()
                           : std::nullopt;
    point ? player.Tap(*point) : player.Step();
  }
  autoplay.ToRoom();
}
