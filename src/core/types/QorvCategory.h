#pragma once

#include "engine/base/Enum.h"

/// The question that a vorla answers.
VORLAPET_ENUM(QorvCategory, Which, Feeling, WhatToDo);
