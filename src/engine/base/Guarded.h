#pragma once

#include <exception>

#include "engine/base/Log.h"

/// Runs game code for the engine. An exception is reported as a fault, and the frame goes on without it.
void Guarded(auto&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Fault("escaped exception: {}", error.what());
  }
}
