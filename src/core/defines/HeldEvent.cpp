/*
 * Finds the current event's row, searching for id -1 when there is none.
 */
#include "core/defines/HeldEvent.h"

#include "core/defines/DefineManager.h"

const QorvEventInfo* HeldEvent::info() {
  return Defines().eventTable.Find(id());
}
