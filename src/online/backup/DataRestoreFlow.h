#pragma once

#include <string>

#include "engine/routine/Routine.h"

/// Replaces this device's game with the back end's copy of a user's. Either flow ends with a popup, and by
/// then the client has its own login back; the restored game begins with the restart.
namespace DataRestoreFlow {

struct RestoreResult {
  bool isSuccessful = false;
  bool requireReboot = false;
  /// For the error-code line.
  std::string errorReason;
  /// The reason is the whole message, shown as a plain notification.
  bool isNotice = false;
};

/// Needs the user's backup key, which works once in three days.
Routine<> StartAsyncWithKey(std::string userId, std::string backupKey);
/// For the boot, which needs no key. Returns only if it failed; otherwise the game restarts. `endsOrder`
/// ends the operator's restore order once the restore is done, and a failed one leaves it for the next start.
Routine<> StartAsync(std::string userId, bool endsOrder = false);

}  // namespace DataRestoreFlow
