#pragma once

#include <optional>
#include <string>
#include <variant>

#include "core/types/ParamType.h"
#include "core/types/TrainingType.h"
#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

/// The lesson's table row as the state file carries it. It is part of the format, but nothing reads it.
struct StoredTrainingInfo {
  std::string name;
  TrainingType type = TrainingType::None;
  ParamType paramType = ParamType::None;
  int totalSecs = 0;
  std::monostate iconCircle;  ///< Pictures are stored as empty records.
  std::monostate iconAlpha;
  int requiredCoin = 0;
  int requiredRank = 0;
  std::string description;
  std::string endMessage;
  std::string titleDescription;
  VORLAPET_FIELDS(name, type, paramType, totalSecs, iconCircle, iconAlpha, requiredCoin, requiredRank,
                  description, endMessage, titleDescription)
};

/// The lesson started last.
struct TrainingData {
  TrainingType type = TrainingType::None;
  TimeSpan leftTimeSpan;
  std::optional<StoredTrainingInfo> info;
  VORLAPET_FIELDS(type, leftTimeSpan, info)

  void Init() { *this = {.info = info}; }
  /// Sets the clock to the lesson's full length. The caller saves the file.
  void Start(TrainingType lesson);
};
