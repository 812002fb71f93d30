/*
 * Saves several files as one step: their contents go from memory into a journal as Base64, then
 * into each file, and then the journal is removed. A journal still present at the next start means
 * that the step may be half written, and Finish writes all of it again. Snapshot holds the earlier
 * contents in the same Base64 form, for undoing a step whose save failed.
 */
#include "core/save/SaveJournal.h"

#include <map>
#include <span>
#include <vector>

#include "core/save/SaveManager.h"
#include "core/save/SaveUtils.h"
#include "engine/base/Log.h"

namespace SaveJournal {
namespace {

/// Base64 texts by the name of their save file.
using Entries = std::map<std::string, std::string>;

// Beside the save files, so it follows whichever folder the manager was given.
Path FileOf(SaveManager& save) {
  return save.accessor(SaveFile::State).filePath().parent_path() / "save.pending";
}

bool Attempt(const Action& operation) try {
  operation();
  return true;
} catch (const FileError& error) {
  Log::Error("{}", error.what());
  return false;
}

/// Empty unless every entry can be read.
Entries Parse(SaveManager& save, std::string_view text) try {
  const Entries entries = JsonSaveSerializer::Deserialize<Entries>(text);
  const auto isSound = [&](const auto& entry) {
    const std::optional<SaveFile> file = FindSaveFile(entry.first);
    // One unknown name or unreadable text rejects the whole journal, as applying the rest would
    // give half a step. Finish relies on this when it uses the result of FindSaveFile unchecked.
    return file && save.accessor(*file).CanLoadFromBase64(entry.second);
  };
  return std::ranges::all_of(entries, isSound) ? entries : Entries();
} catch (const Json::exception&) {
  return {};
}

/// Fails as `SaveManager::Save` does.
bool SaveAll(SaveManager& save, std::span<const SaveFile> files) {
  Entries entries;
  for (const SaveFile file : files) entries.emplace(GetName(file), save.accessor(file).ToBase64());
  Attempt([&] { SaveUtils::Save(FileOf(save), entries); });

  bool isSaved = true;
  // `&=` does not short-circuit, so the remaining files are still written after one fails.
  for (const SaveFile file : files) isSaved &= save.Save(file);
  // Also after a failed write: the game goes on, and the journal would undo its later saves.
  Attempt([&] { FileSystem::Current().Remove(FileOf(save)); });
  return isSaved;
}

}  // namespace

bool SaveTogether(SaveManager& save, std::initializer_list<SaveFile> files) {
  return SaveAll(save, std::span(files.begin(), files.size()));
}

Snapshot::Snapshot(SaveManager& save, std::initializer_list<SaveFile> files) : _files(files) {
  for (const SaveFile file : files) _contents.push_back(save.accessor(file).ToBase64());
}

bool Snapshot::SaveOrPutBack(SaveManager& save) const {
  if (SaveAll(save, _files)) return true;
  // Memory goes back first, because SaveAll writes what memory holds. The second save also returns
  // files that had already taken the new data to the old; its result changes nothing, since the
  // step has failed either way.
  for (size_t i = 0; i < _files.size(); ++i) save.accessor(_files[i]).LoadFromBase64(_contents[i]);
  SaveAll(save, _files);
  return false;
}

bool ChangeTogether(SaveManager& save, std::initializer_list<SaveFile> files,
                    const std::function<void()>& change) {
  // Must come before the change. It loads files that are not loaded yet, and if that throws, the
  // change is never made.
  const Snapshot before(save, files);
  change();
  return before.SaveOrPutBack(save);
}

bool Finish(SaveManager& save) {
  std::optional<std::string> text;
  // A journal that exists but cannot be read from the disk stops here and stays for the next
  // start; having no journal is the normal case and succeeds.
  if (!Attempt([&] { text = FileSystem::Current().Read(FileOf(save)); })) return false;
  if (!text) return true;

  const Entries entries = Parse(save, *text);
  if (entries.empty()) Log::Error("{} cannot be read, and is dropped", FileOf(save).string());
  for (const auto& [name, contents] : entries) {
    SaveFileStore& store = save.accessor(*FindSaveFile(name));
    store.LoadFromBase64(contents);
    // Returning early keeps the journal. The next start then applies every entry again, with the
    // same result, since an entry is a file's whole contents.
    if (!store.Save()) return false;
  }
  return Attempt([&] { FileSystem::Current().Remove(FileOf(save)); });
}

}  // namespace SaveJournal
