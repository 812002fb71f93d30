/*
 * Looks only at the front touch; with no touches the answer is false.
 */
#include "flow/input/Taps.h"

#include "engine/routine/Waits.h"

bool IsFirstTouch(TouchPhase phase) {
  return !Input::touches().empty() && Input::touches().front().phase == phase;
}

Routine<> WaitForTap(TouchPhase phase) {
  co_await WaitUntil([phase] { return IsFirstTouch(phase); });
}
