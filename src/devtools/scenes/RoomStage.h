#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

class Main;

/// What a test scene needs of the game around it, set up as far as it needs and no further.
namespace RoomStage {

/// Holds all ten save files: each is loaded, or a new game's held in memory when it has no file yet. A
/// file that cannot be read is logged and left alone, never replaced.
void RequireSaves();
/// The room controller, or none.
Handle<Main> Find();
/// The room scene beside the test scene, loaded when absent (and the menu bar with it when asked), with
/// the state machine left unstarted so that nothing of the game's road runs.
Routine<Handle<Main>> Require(bool withMenu);

}  // namespace RoomStage
