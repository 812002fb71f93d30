/*
 * A restore runs in two halves that share one file. Begin tries the sections on a throwaway
 * SaveManager and then writes them out; Finish reads them back, unpacks them into the real save,
 * stores it and removes the file last. A run cut short before the removal is therefore simply
 * repeated.
 */
#include "online/backup/PendingRestore.h"

#include "core/save/QorvPrefs.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveUtils.h"
#include "core/text/Localize.h"
#include "engine/base/Log.h"

namespace PendingRestore {
namespace {

Path File() {
  return SaveManager::GetSavePath("restore.pending");
}

/// Writes nothing.
void Unpack(const Sections& sections, SaveManager& save) {
  for (const SaveFile file : BackedUpSaveFiles) {
    const auto section = sections.find(std::string(GetName(file)));
    if (section == sections.end())
      throw std::out_of_range(Localize("error_missing_section", std::string(GetName(file))));
    save.accessor(file).LoadFromBase64(section->second);
  }
  // These three start afresh, whatever the old game had in them.
  for (const SaveFile file : {SaveFile::State, SaveFile::Cached, SaveFile::Analytics})
    save.accessor(file).InitializeData();
}

/// Throws unless every section can be read.
std::string CheckedUserId(const Sections& sections) {
  // An exception while unpacking here leaves the caller's save untouched.
  SaveManager trial{Path()};
  Unpack(sections, trial);
  return trial.user().userId;
}

std::optional<Sections> Parse(std::string_view text) try {
  Sections sections = JsonSaveSerializer::Deserialize<Sections>(text);
  CheckedUserId(sections);
  return sections;
} catch (const std::exception&) {
  // The parser's own message would quote the file, which holds a login id.
  Log::Error("{} cannot be read, and is dropped", File().string());
  // Finish then skips the unpacking, removes the file and returns true, so the old game goes on.
  return std::nullopt;
}

}  // namespace

std::string Begin(const Sections& sections) {
  std::string userId = CheckedUserId(sections);
  SaveUtils::Save(File(), sections);
  return userId;
}

bool Finish(SaveManager& save) try {
  const auto text = FileSystem::Current().Read(File());
  if (!text) return true;
  if (const auto sections = Parse(*text)) {
    Unpack(*sections, save);
    // Leaving before the removal keeps the file for another try.
    if (!save.SaveAllData()) return false;
    QorvPrefs::SetUserId(save.user().userId);
  }
  FileSystem::Current().Remove(File());
  return true;
} catch (const FileError& error) {
  Log::Error("{}", error.what());
  return false;
}

}  // namespace PendingRestore
