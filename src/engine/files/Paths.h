#pragma once

#include "engine/files/FileSystem.h"

/// Where things live. The defaults follow the XDG rules; content and baked art lie beside bin/.
class Paths {
public:
  static const Path& data();
  static const Path& cache();
  static const Path& content();
  static const Path& bakedArt();
  /// The folder of the running program.
  static Path programs();

  /// Creates the folder. The cache moves inside it, so that two data folders share nothing.
  static void SetData(const Path& folder);
  static void SetContent(const Path& folder);
};

/// Claims a data folder for this process; throws FileError when another copy of the game has it.
class FolderLock {
public:
  explicit FolderLock(const Path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

private:
  int _descriptor;
};
