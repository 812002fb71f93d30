/*
 * Compares the version recorded on disk with the installed one, resets the save data if the stage
 * has moved on, then records the installed version. Setup has to run first, as it sets the path
 * that loading and saving use.
 */
#include "flow/version/VersionManager.h"

#include "core/save/SaveManager.h"
#include "core/save/SaveUtils.h"
#include "engine/base/Log.h"

bool VersionData::isAlpha() const {
  return VersionManager::IsAlpha(version);
}
bool VersionData::isBeta() const {
  return VersionManager::IsBeta(version);
}

void VersionManager::Setup() {
  _saveDataPath = SaveManager::GetSavePath("version.dat");
}

void VersionManager::LoadAndCheckValidation() {
  if (std::exchange(_isLoaded, true)) return;
  VersionData data = Load();
  // Must come before the record is overwritten, which would lose the old stage.
  if (IsDeleteCheck(data.version, version())) DeleteAllSaveData();
  data.version = version();
  try {
    SaveUtils::Save(_saveDataPath, data);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
}

VersionData VersionManager::Load() const {
  if (!SaveUtils::ExistsSaveData(_saveDataPath)) {
    Log::Info("バージョンセーブデータが存在しないので新規に生成");
    // The empty version counts as no stage in IsDeleteCheck, so a missing or unreadable record
    // never causes a reset.
    return {};
  }
  try {
    return SaveUtils::Load<VersionData>(_saveDataPath);
  } catch (const std::exception& error) {
    Log::Error("バージョンセーブデータがロード出来ませんでした: {}", error.what());
    return {};
  }
}

// "beta-1.2.0" to "release-1.2.0" resets; a step within one stage, or back to an earlier one, does
// not.
bool VersionManager::IsDeleteCheck(std::string_view from, std::string_view to) {
  return (IsAlpha(from) && (IsBeta(to) || IsRelease(to))) || (IsBeta(from) && IsRelease(to));
}

void VersionManager::DeleteAllSaveData() {
  SaveManager::Instance().InitAllData();
  SaveManager::Instance().SaveAllData();
}
