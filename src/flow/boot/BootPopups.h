#pragma once

#include <string>

#include "engine/routine/Routine.h"

/// The steps of the boot. One that needs the player or the server never gives up: it asks again.
namespace Boot {

// All three use the queue that needs no room, and end when the popup has closed.
Routine<> Notify(std::string headerKey, std::string textKey);
Routine<bool> Ask(std::string question);
Routine<> OfferRetry(std::string errorName);

}  // namespace Boot
