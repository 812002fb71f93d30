#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

using Path = std::filesystem::path;

/// A file operation that failed; the message names the file and the reason.
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The seam through which the player's data is read and written. Tests derive from it to make
/// operations fail. Failures throw FileError.
class FileSystem {
public:
  enum class Flush { No, ToDisk };

  virtual ~FileSystem() = default;

  static FileSystem& Current();
  /// Routes every operation through `replacement`; null restores the real one.
  static void Use(FileSystem* replacement);

  virtual bool Exists(const Path& path);
  /// None when the file does not exist.
  virtual std::optional<std::string> Read(const Path& path);
  /// Creates or overwrites the file in place.
  virtual void Write(const Path& path, std::string_view bytes, Flush flush);
  virtual void Rename(const Path& from, const Path& to);
  /// A file that is already gone is no failure.
  virtual void Remove(const Path& path);
  virtual void CreateFolder(const Path& path);

  /// Writes beside the file and renames over it, so that it holds the old bytes or the new, never a part.
  void Replace(const Path& path, std::string_view bytes, Flush flush = Flush::ToDisk);
  /// Renames a file that cannot be used to `NAME.broken`, or `.broken2` and on, never over an earlier one.
  void SetAside(const Path& path);
};
