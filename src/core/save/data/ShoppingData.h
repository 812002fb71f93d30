#pragma once

#include "core/types/ShoppingTimeType.h"
#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

class OneCharaData;

/// The errand that one character may be out on.
struct ShoppingData {
  int characterIndex = -1;  ///< The `idx` of who is out; -1 for nobody.
  ShoppingTimeType timeType = ShoppingTimeType::Short;
  DateTime finishDate;
  DateTime timeSavableDate;  ///< From when an ad may shorten an errand again.
  bool skippedByAds = false;
  VORLAPET_FIELDS(characterIndex, timeType, finishDate, timeSavableDate, skippedByAds)

  void Initialize();
  /// Ends the errand. If an ad shortened it, the cool-down starts now.
  void Reset();

  bool isShopping() const { return characterIndex >= 0; }
  bool IsShopping(const OneCharaData& character) const;
};
