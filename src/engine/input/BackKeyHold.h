#pragma once

#include <functional>

#include "engine/base/ScopeExit.h"

namespace BackKey {

/// While any holder keeps it, the back key is dropped as it arrives: for a step that must not be left.
/// A holder from before an input reset gives nothing back.
[[nodiscard]] ScopeExit<std::function<void()>> Hold();

}  // namespace BackKey
