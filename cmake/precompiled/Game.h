#pragma once

#include "Base.h"
#include "core/audio/AudioManager.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "core/text/LocalizationManager.h"
#include "core/text/Localize.h"
#include "engine/base/Log.h"
#include "engine/kit/Kit.h"
#include "engine/scene/Scenes.h"
