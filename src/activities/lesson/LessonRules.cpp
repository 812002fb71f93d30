/*
 * Holds the arithmetic of the lessons as free functions with no state of their own. They change
 * only the record, pet or purse passed in by reference, and the cake and pot draws are made by the
 * caller.
 */
#include "activities/lesson/LessonRules.h"

#include "core/save/data/InPlayData.h"
#include "core/save/data/MissionData.h"
#include "pet/utils/QorvUtils.h"

namespace LessonRules {

bool Tick(TrainingData& lesson) {
  // One call stands for one second: at 1 s left the result is true, and further calls go below
  // zero and stay true.
  lesson.leftTimeSpan = lesson.leftTimeSpan - TimeSpan::FromSeconds(1);
  return lesson.leftTimeSpan.totalSeconds() <= 0;
}

bool CanAfford(const TrainingInfo& row, int coins) {
  return coins >= row.requiredCoin;
}

void Pay(const TrainingInfo& row, InPlayData& inplay, MissionData& missions) {
  inplay.coin -= row.requiredCoin;
  ++missions.numberOfTraining;
}

void Raise(const TrainingInfo& row, Param& pet) {
  for (int axis = 0; axis < AxisCount; ++axis) {
    if (HasAny(row.paramType, ParamTypeFromIndex(axis))) pet.Set(axis, pet.Get(axis) + 1);
  }
}

bool SettleCutOff(TrainingData& lesson, const TrainingInfoTable& table, Param& pet) {
  // The row is looked up before Init clears the record, which would lose the type.
  const TrainingInfo* row = lesson.type == TrainingType::None ? nullptr : table.Find(lesson.type);
  lesson.Init();
  if (row) Raise(*row, pet);
  return row != nullptr;
}

// Three draws of five give a small cake.
CakeKind CakeOf(int draw) {
  if (draw <= 2) return CakeKind::Small;
  return draw == 3 ? CakeKind::Big : CakeKind::Macaroon;
}

int CakePoints(bool isSmall) {
  return isSmall ? 4 : 15;
}

bool IsBigBubble(float draw) {
  return draw < BigBubbleOdds;
}

int PotPoints(bool isBig) {
  return isBig ? 6 : 2;
}

bool WinsBoardGame(const Param& pet) {
  // An even 4 still loses.
  return pet.majime() > 4;
}

int BoardGamePoints(bool isWin) {
  return isWin ? 200 : 150;
}

float NextFallSecs() {
  return QorvUtils::RandomRangeError(1, 0.5f);
}

float NextTossSecs() {
  return QorvUtils::RandomRangeError(8, 0.3f);
}

}  // namespace LessonRules
