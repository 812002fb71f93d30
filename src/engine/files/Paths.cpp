/*
 * Works out the program's folders once, on first use, and keeps them in one shared `Folders` that
 * the setters change. A `FolderLock` holds a data folder for one process through an advisory lock
 * on the folder itself.
 */
#include "engine/files/Paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace {

Path UserFolder(const char* variable, const char* belowHome) {
  const char* chosen = std::getenv(variable);
  // A relative value is ignored, as is an empty one, and the folder below HOME is used.
  if (chosen && Path(chosen).is_absolute()) return Path(chosen) / "vorlapet";
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / belowHome / "vorlapet";
}

struct Folders {
  Path data = UserFolder("XDG_DATA_HOME", ".local/share");
  Path cache = UserFolder("XDG_CACHE_HOME", ".cache");
  // For a program at /x/bin/game, `programs` is /x/bin and the content is /x/content.
  Path content = Paths::programs().parent_path() / "content";
  Path bakedArt = Paths::programs().parent_path() / "art";
};

Folders& Chosen() {
  static Folders folders;
  return folders;
}

}  // namespace

const Path& Paths::data() {
  return Chosen().data;
}
const Path& Paths::cache() {
  return Chosen().cache;
}
const Path& Paths::content() {
  return Chosen().content;
}
const Path& Paths::bakedArt() {
  return Chosen().bakedArt;
}
Path Paths::programs() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Paths::SetData(const Path& folder) {
  FileSystem::Current().CreateFolder(folder);
  // Made absolute so that a later change of working directory does not move it.
  Chosen().data = std::filesystem::absolute(folder);
  Chosen().cache = Chosen().data / "cache";
}

void Paths::SetContent(const Path& folder) {
  Chosen().content = folder;
}

FolderLock::FolderLock(const Path& folder) {
  FileSystem::Current().CreateFolder(folder);
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) throw FileError("cannot open the data folder " + folder.string());
  // Does not wait for the lock. The kernel drops it when the descriptor closes, also after a
  // crash, so no stale claim remains.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(_descriptor);
    throw FileError("Vorlapet is already running with the data folder " + folder.string());
  }
}

FolderLock::~FolderLock() {
  close(_descriptor);
}
