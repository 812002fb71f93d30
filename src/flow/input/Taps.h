#pragma once

#include "engine/input/Input.h"
#include "engine/routine/Routine.h"

/// Whether the first finger on the screen is in that phase in this frame.
bool IsFirstTouch(TouchPhase phase);
/// Until it is: a tap anywhere, which no lock holds back.
Routine<> WaitForTap(TouchPhase phase);
