#pragma once

#include <concepts>
#include <typeinfo>

#include "core/save/MsgPackSerializer.h"
#include "core/save/SaveFileStore.h"
#include "core/save/data/SavableData.h"

/// A save file together with its record, which is loaded on first use and repaired whenever it is replaced.
/// The record keeps its address, so a reference to it stays good through a restore or a reset.
template <std::derived_from<SavableData> T>
class SaveDataAccessor final : public SaveFileStore {
public:
  explicit SaveDataAccessor(const Path& path) : SaveDataAccessor(path, Path(path) += BackupSuffix) {}
  SaveDataAccessor(Path path, Path twinPath)
      : SaveFileStore(std::move(path), std::move(twinPath), typeid(T)) {}

  /// Null while the file cannot be loaded; each call then tries again.
  T* saveData() { return TryLoadOnce() ? &_saveData : nullptr; }

  /// Throws FileError instead of giving null.
  T& Require() {
    RequireLoaded();
    return _saveData;
  }

private:
  std::string EncodeHeld() const override { return MsgPackSerializer::Serialize(_saveData); }
  void Check(std::string_view bytes) const override { MsgPackSerializer::Deserialize<T>(bytes); }

  void Hold(std::string_view bytes) override {
    _saveData = MsgPackSerializer::Deserialize<T>(bytes);
    _saveData.CheckValidation();
  }

  void HoldNewGame() override {
    _saveData.Init();
    _saveData.CheckValidation();
  }

  T _saveData;
};
