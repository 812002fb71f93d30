/*
 * Wraps a routine in one that catches its std::exception, then has the owner run the wrapper.
 */
#include "core/util/RoutineException.h"

#include "engine/routine/Waits.h"

Routine<> RoutineException::CreateRoutine(Routine<> inner, bool throwException, OnError onError) {
  try {
    co_return co_await inner;
  } catch (const std::exception& error) {
    if (onError) onError(error);
    if (throwException) throw;
  }
  // Success ends up here too; the wait stands outside the handler because a catch block cannot
  // co_await.
  co_await NextFrame();
}

Task<> RoutineException::StartRoutine(Component& owner, Routine<> inner, bool throwException,
                                      OnError onError) {
  return owner.StartRoutine(CreateRoutine(std::move(inner), throwException, std::move(onError)));
}
