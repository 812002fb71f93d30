#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Signal.h"
#include "engine/files/FileSystem.h"

/// One save file on disk: a main copy and a ".backup" twin with the same bytes. However a save is cut
/// short, the next load gives the old data or the new. SaveDataAccessor adds the record in memory.
class SaveFileStore {
public:
  static constexpr std::string_view BackupSuffix = ".backup";

  SaveFileStore(const SaveFileStore&) = delete;
  SaveFileStore& operator=(const SaveFileStore&) = delete;

  const Path& filePath() const { return _path; }
  const Path& tempFilePath() const { return _twinPath; }
  bool isLoaded() const { return _isLoaded; }
  /// Whether either copy exists.
  bool ExistsFile() const;

  /// Takes the main copy if it can be read, else the twin, and rewrites an unreadable copy from the other.
  bool Load();
  /// False when nothing is loaded, and when a write fails, which also raises `onWriteFailed`.
  bool Save();
  /// Holds the data of a new game. Nothing is written.
  void InitializeData();

  /// Both load first if need be, and throw FileError when that fails.
  std::string ToBytes();
  std::string ToBase64();
  /// Holds the data in the text; nothing is written. Bad text throws SaveFormatError and changes nothing.
  void LoadFromBase64(std::string_view text);
  /// Lets a restore check every file before it replaces any.
  bool CanLoadFromBase64(std::string_view text) const;

  /// With the reason, which names the file.
  Signal<std::string> onWriteFailed;

protected:
  SaveFileStore(Path path, Path twinPath, const std::type_info& type);
  ~SaveFileStore() = default;

  bool TryLoadOnce() { return _isLoaded || Load(); }
  void RequireLoaded();

private:
  virtual std::string EncodeHeld() const = 0;
  /// Both throw for bad bytes, and `Hold` then keeps what it held.
  virtual void Check(std::string_view bytes) const = 0;
  virtual void Hold(std::string_view bytes) = 0;
  virtual void HoldNewGame() = 0;

  /// The copy's bytes, if it exists and decodes.
  std::optional<std::string> ReadSoundCopy(const Path& path) const;
  bool WriteMain(std::string_view bytes);
  bool WriteTwin(std::string_view bytes);
  bool Attempt(const Action& write);

  Path _path;
  Path _twinPath;
  std::string _typeName;
  bool _isLoaded = false;
};
