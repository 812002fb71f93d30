#pragma once

#include <string>

#include "core/tables/Table.h"
#include "core/text/Localize.h"
#include "core/types/ParamType.h"
#include "core/types/TrainingType.h"

/// A lesson.
struct TrainingInfo {
  TrainingType type{};
  /// The axes that it raises by one.
  ParamType paramType{};
  int totalSecs = 0;
  Sprite iconCircle{}, iconAlpha{};
  int requiredCoin = 0;
  int requiredRank = 0;
  std::string nameKey{}, descriptionKey{}, endMessageKey{}, titleDescriptionKey{};
  VORLAPET_FIELDS(type, paramType, totalSecs, iconCircle, iconAlpha, requiredCoin, requiredRank, nameKey,
                  descriptionKey, endMessageKey, titleDescriptionKey)

  std::string name() const { return Localize(nameKey); }
  std::string description() const { return Localize(descriptionKey); }
  std::string endMessage(std::string_view petName) const { return Localize(endMessageKey, petName); }
  std::string titleDescription() const { return Localize(titleDescriptionKey); }
  std::string ToString() const { return fmt::format("{} Rank={} name={}", type, requiredRank, name()); }
};

/// The board game's moves and result take 20.1 s of its clock, and its bubble 2 s more.
inline constexpr int ShortestBoardGameLessonSecs = 23;

using TrainingInfoTable = KeyedTable<TrainingInfo, &TrainingInfo::type>;
