#pragma once

#include <map>
#include <string>

class SaveManager;

/// A restore replaces ten files, and a mixture of old and new ones would be nobody's game. So the backup is
/// first put aside whole, in one file, and the boot unpacks it, as often as it takes. However that is cut
/// short, the next start has all of the old game or all of the new; and a running room never sees the change.
namespace PendingRestore {

/// Base64 texts by the name of their save file.
using Sections = std::map<std::string, std::string>;

/// Decides the restore, and gives the user id in the backup. Throws and changes nothing for a missing section
/// (std::out_of_range), an unreadable one (SaveFormatError) and a failed write (FileError).
std::string Begin(const Sections& sections);

/// Carries out the restore that was begun, if any. False when the disk refused: the files may then be
/// mixed, and the game must not go on until another try succeeds.
[[nodiscard]] bool Finish(SaveManager& save);

}  // namespace PendingRestore
