/*
 * Sets up the accessors over one folder, merges their write failures into one signal that also
 * tells the file, and keeps the game's single instance. Files are found by their enum number, so
 * `SaveFile`, `AllSaveFiles` and the accessor tuple must keep the same order.
 */
#include "core/save/SaveManager.h"

#include "engine/files/Paths.h"

namespace {

std::optional<SaveManager> instance;

auto PathsIn(const Path& folder) {
  const auto pathOf = [&](SaveFile file) { return folder / fmt::format("{}.dat", GetName(file)); };
  // Gives a tuple of paths, "user.dat" first, from which the accessor tuple is built element by
  // element.
  return std::apply([&](auto... files) { return std::tuple(pathOf(files)...); }, AllSaveFiles);
}

}  // namespace

SaveManager::SaveManager(const Path& folder) : _accessors(PathsIn(folder)) {
  for (const SaveFile file : AllSaveFiles) {
    // Holds `this`, so the manager must stay at its address; its stores cannot be copied, and
    // `instance` builds it in place.
    const auto passOn = [this, file](const std::string& reason) { onWriteFailed.Emit(file, reason); };
    accessor(file).onWriteFailed.Connect(passOn).Detach();
  }
}

SaveManager& SaveManager::Instance() {
  return instance ? *instance : instance.emplace(Paths::data());
}

void SaveManager::ResetInstance() {
  instance.reset();
}

Path SaveManager::GetSavePath(std::string_view fileName) {
  return Paths::data() / fileName;
}

bool SaveManager::SaveAllData() {
  return std::apply([this](auto... files) { return Save(files...); }, AllSaveFiles);
}

void SaveManager::InitAllData() {
  for (const SaveFile file : AllSaveFiles) accessor(file).InitializeData();
}

SaveFileStore& SaveManager::accessor(SaveFile file) {
  const auto stores =
      std::apply([](auto&... each) { return std::array{static_cast<SaveFileStore*>(&each)...}; }, _accessors);
  return *stores.at(ToInt(file));
}
