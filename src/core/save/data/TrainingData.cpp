/*
 * Starts a lesson by copying its table row into the saved state.
 */
#include "core/save/data/TrainingData.h"

#include <stdexcept>

#include "core/defines/DefineManager.h"

void TrainingData::Start(TrainingType lesson) {
  const TrainingInfo* row = Defines().trainingTable.Find(lesson);
  // Thrown before any field is written, so a failed start leaves the previous lesson as it was.
  if (!row) throw std::invalid_argument("The lesson table has no row for " + GetSceneName(lesson));
  type = lesson;
  leftTimeSpan = TimeSpan::FromSeconds(row->totalSecs);
  // The two icon fields are not set, as they hold no data.
  info = {.name = row->nameKey,
          .type = row->type,
          .paramType = row->paramType,
          .totalSecs = row->totalSecs,
          .requiredCoin = row->requiredCoin,
          .requiredRank = row->requiredRank,
          .description = row->descriptionKey,
          .endMessage = row->endMessageKey,
          .titleDescription = row->titleDescriptionKey};
}
