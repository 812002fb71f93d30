#pragma once

#include "engine/base/Enum.h"

/// The introductions that the tutorial state can play.
VORLAPET_ENUM(TutorialType, Intro, FirstEvolve, FirstTV, Vorla, FirstTraining);
