#pragma once

#include "engine/routine/Routine.h"

/// Refreshes, in the background, what others may have changed: gifts, likes and friends. It runs after the
/// login, and again as the room opens when twenty minutes have passed.
namespace AsyncServerDataFetchFlow {

bool IsCacheTimeElapsed();
/// Starts a refresh under the connecting indicator if one is due, and tells whether it did.
bool CheckServerDataFetch();
Routine<> OnLoginAsync();

}  // namespace AsyncServerDataFetchFlow
