#pragma once

#include "core/save/data/SavableData.h"
#include "engine/base/Fields.h"

/// "analytics.dat": counters that are reported as statistics.
struct AnalyticsData final : SavableData {
  int numberOfAdPressed = 0;
  int numberOfLogin = 0;
  VORLAPET_FIELDS(numberOfAdPressed, numberOfLogin)

  void Init() override { *this = {}; }
};
