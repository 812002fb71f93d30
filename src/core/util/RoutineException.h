#pragma once

#include "engine/scene/Component.h"

/// Runs a routine and reports its exception, then passes it on or ends quietly a frame later.
namespace RoutineException {

using OnError = std::function<void(const std::exception&)>;

Routine<> CreateRoutine(Routine<> inner, bool throwException, OnError onError);
Task<> StartRoutine(Component& owner, Routine<> inner, bool throwException, OnError onError);

}  // namespace RoutineException
