/*
 * Keeps two copies of one save file in step, and leaves encoding, checking and holding the record
 * to the derived class. Loading reads and checks both copies, holds one and repairs the other;
 * saving encodes once and writes the main copy, then the twin. `_isLoaded` ties these together:
 * Load, InitializeData and LoadFromBase64 set it, and Save refuses to write without it.
 */
#include "core/save/SaveFileStore.h"

#include "core/save/format/Base64.h"
#include "engine/base/Log.h"

namespace {

/// A global class's mangled name is its own name after its length.
std::string_view NameOf(const std::type_info& type) {
  // For example "8UserData" becomes "UserData".
  const std::string_view mangled = type.name();
  return mangled.substr(mangled.find_first_not_of("0123456789"));
}

}  // namespace

SaveFileStore::SaveFileStore(Path path, Path twinPath, const std::type_info& type)
    : _path(std::move(path)), _twinPath(std::move(twinPath)), _typeName(NameOf(type)) {}

bool SaveFileStore::ExistsFile() const {
  return FileSystem::Current().Exists(_path) || FileSystem::Current().Exists(_twinPath);
}

bool SaveFileStore::Load() {
  if (!ExistsFile()) {
    Log::Error("プレイデータが存在しない: {}", _path.string());
    return false;
  }
  // Both are read even when the main copy is good, to learn whether the twin needs a repair. A
  // twin that decodes but holds an older save is left for the next Save.
  const auto main = ReadSoundCopy(_path);
  const auto twin = ReadSoundCopy(_twinPath);
  _isLoaded = main || twin;
  if (!_isLoaded) {
    Log::Error("データ読み込みに失敗しました: {}", _path.string());
    return false;
  }
  Hold(main ? *main : *twin);
  // The record is already held here, so a repair that cannot be written does not fail the load.
  if (!main) {
    Log::Error("Restore mainData");
    WriteMain(*twin);
  } else if (!twin) {
    Log::Error("Restore tempData");
    WriteTwin(*main);
  }
  return true;
}

bool SaveFileStore::Save() {
  // Before a load the record holds only its defaults, and writing those would replace the player's
  // data.
  if (!_isLoaded) {
    Log::Warning("Load よりも先に Save が呼び出された: {}", _typeName);
    return false;
  }
  const std::string bytes = EncodeHeld();
  // When the main copy cannot be written, the twin is left alone and keeps the previous save.
  return WriteMain(bytes) && WriteTwin(bytes);
}

void SaveFileStore::InitializeData() {
  HoldNewGame();
  _isLoaded = true;
}

std::string SaveFileStore::ToBytes() {
  RequireLoaded();
  return EncodeHeld();
}

std::string SaveFileStore::ToBase64() {
  return Base64::Encode(ToBytes());
}

void SaveFileStore::LoadFromBase64(std::string_view text) {
  // No earlier load is needed, so this also works for a file that is missing or broken. The flag
  // comes last: text that throws leaves it as it was.
  Hold(Base64::Decode(text));
  _isLoaded = true;
}

bool SaveFileStore::CanLoadFromBase64(std::string_view text) const {
  try {
    Check(Base64::Decode(text));
    return true;
  } catch (const SaveFormatError&) {
    return false;
  }
}

void SaveFileStore::RequireLoaded() {
  if (!TryLoadOnce()) throw FileError("cannot load " + _path.string());
}

std::optional<std::string> SaveFileStore::ReadSoundCopy(const Path& path) const {
  // A missing copy gives none without a log entry. An error of any standard kind counts as an
  // unreadable copy, so that Load can still turn to the other one.
  try {
    auto bytes = FileSystem::Current().Read(path);
    if (bytes) Check(*bytes);
    return bytes;
  } catch (const std::exception& error) {
    Log::Error("{}(Temp): {}", error.what(), _typeName);
    return std::nullopt;
  }
}

// The main copy is replaced whole and is on the disk before the twin is touched, so the twin can afford a
// plain overwrite.
bool SaveFileStore::WriteMain(std::string_view bytes) {
  return Attempt([&] { FileSystem::Current().Replace(_path, bytes, FileSystem::Flush::ToDisk); });
}

bool SaveFileStore::WriteTwin(std::string_view bytes) {
  return Attempt([&] { FileSystem::Current().Write(_twinPath, bytes, FileSystem::Flush::No); });
}

bool SaveFileStore::Attempt(const Action& write) {
  try {
    write();
    return true;
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    onWriteFailed.Emit(error.what());
    return false;
  }
}
