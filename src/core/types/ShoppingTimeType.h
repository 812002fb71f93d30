#pragma once

#include "engine/base/Enum.h"

/// How long an errand takes.
VORLAPET_ENUM(ShoppingTimeType, Short, Middle, Long);

/// -1 for a value that is none of the three.
constexpr int ToHour(ShoppingTimeType type) {
  switch (type) {
    case ShoppingTimeType::Short:
      return 1;
    case ShoppingTimeType::Middle:
      return 3;
    case ShoppingTimeType::Long:
      return 6;
  }
  return -1;
}
