/*
 * Puts a script's faults between the game and its data folder. Once crash recording is on, a write
 * goes down by half, is copied, goes down whole and is copied again, while a rename is copied
 * once, after it. Each copy gets a script built from the save in memory.
 */
#include "Disk.h"

#include <fstream>
#include <thread>

#include "engine/files/Paths.h"
#include "flow/Mgr.h"

namespace {

/// The pet with all but its last meal, every kept character, and a game that goes on.
std::string SurvivalScript() {
  std::string script = "play-to room\nexpect pet\n";
  if (const CharaData* chara =
          Mgr::Save().accessor<CharaData>().isLoaded() ? &Mgr::Save().chara() : nullptr) {
    // With a total of 12 the script demands more than 10, so 11 still passes and 10 fails.
    script += fmt::format("expect chara.tk > {}\n", chara->totalOfQorv() - 2);
    int place = 0;
    for (const auto& character : chara->allCharacters()) {
      script += fmt::format("expect chara._all.{}.idx {}\n", place++, character->idx);
    }
  }
  return script + "play-to meal\n";
}

/// The copies in the folder that no checker has taken away yet.
int CopiesLeft(const Path& folder) {
  int left = 0;
  if (!std::filesystem::exists(folder)) return left;
  // Only folders count, since the .play scripts and points.txt lie beside the copies.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) left += entry.is_directory() ? 1 : 0;
  return left;
}

}  // namespace

void Disk::Write(const Path& path, std::string_view bytes, Flush flush) {
  // Of 9 bytes this leaves 4, which a full disk keeps when the error is thrown.
  if (isFull || !_crashFolder.empty()) FileSystem::Write(path, bytes.substr(0, bytes.size() / 2), Flush::No);
  if (isFull) throw FileError("cannot write " + path.string() + ": No space left on device");
  RecordCrash("write " + path.filename().string() + ", half of it");
  FileSystem::Write(path, bytes, flushes ? flush : Flush::No);
  RecordCrash("write " + path.filename().string());
}

void Disk::Rename(const Path& from, const Path& to) {
  FileSystem::Rename(from, to);
  RecordCrash("rename " + from.filename().string() + " " + to.filename().string());
}

void Disk::RecordCrash(const std::string& point) {
  if (_crashFolder.empty()) return;
  while (_atMost > 0 && CopiesLeft(_crashFolder) >= _atMost)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const Path copy = _crashFolder / std::to_string(++_crashCount);
  CreateFolder(copy);
  std::filesystem::copy(Paths::data(), copy, std::filesystem::copy_options::recursive);
  // The qualified call goes past the override, which would record a crash for this file too, and
  // so on without end.
  FileSystem::Write(copy.string() + ".play", SurvivalScript(), Flush::No);
  std::ofstream(_crashFolder / "points.txt", std::ios::app) << point << '\n';
}
