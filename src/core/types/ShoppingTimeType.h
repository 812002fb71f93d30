#pragma once

#include "engine/base/Enum.h"

/// How long an errand takes.
VORLAPET_ENUM(ShoppingTimeType, Short, Middle, Long);
