#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/save/SaveFile.h"

class SaveManager;

/// For a step that changes several save files and must happen exactly once. All their new contents first go
/// into one journal file, so however the game dies, the next start has the whole step or none of it.
namespace SaveJournal {

/// Fails as `SaveManager::Save` does.
bool SaveTogether(SaveManager& save, std::initializer_list<SaveFile> files);

/// What some files hold before a step that changes them. Once the step is made in memory, `SaveOrPutBack`
/// saves them together; when the disk refuses, the step is undone: the files go back, in memory and wherever
/// the disk lets them, and the save warning tells the player. False then, and the step must not be shown as
/// done.
class Snapshot {
public:
  Snapshot(SaveManager& save, std::initializer_list<SaveFile> files);

  [[nodiscard]] bool SaveOrPutBack(SaveManager& save) const;

private:
  std::vector<SaveFile> _files;
  std::vector<std::string> _contents;
};

/// Makes `change` to the files in memory and saves them together. When the disk refuses, the change is
/// undone in memory, and the files are written back as they were wherever the disk lets them: no later save
/// of one of them can then write half the change. False then (the save warning tells the player).
bool ChangeTogether(SaveManager& save, std::initializer_list<SaveFile> files,
                    const std::function<void()>& change);

/// Completes a save that was cut short, if any; the boot calls it before it loads. False when the disk
/// refused: the game must not go on then, or a later try would undo its progress.
[[nodiscard]] bool Finish(SaveManager& save);

}  // namespace SaveJournal
