/*
 * Puts a cut-off JSON file into a temporary data folder and checks that a read falls back to the
 * default, while the first write sets the old text aside under a free name.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fmt/format.h>

#include "engine/files/FileSystem.h"
#include "engine/files/Paths.h"
#include "engine/files/Preferences.h"

namespace {

TEST(Preferences, AnUnreadableFileIsKeptAsideBeforeTheFirstWrite) {
  const Path folder = std::filesystem::temp_directory_path() / fmt::format("vorlapet-prefs-{}", getpid());
  FileSystem& disk = FileSystem::Current();
  disk.CreateFolder(folder);
  disk.Write(folder / "preferences.json", R"({"Qorv/userId": "ABCDEF)", FileSystem::Flush::No);
  disk.Write(folder / "preferences.json.broken", "older", FileSystem::Flush::No);
  Paths::SetData(folder);

  EXPECT_EQ(Preferences::GetString("Qorv/userId", "none"), "none");
  // Reading alone sets nothing aside; the SetString below does. The name ends in 2 because "older"
  // already holds the plain one and must survive.
  EXPECT_EQ(disk.Read(folder / "preferences.json.broken2"), std::nullopt);
  Preferences::SetString("usingLanguageCode", "ko");

  EXPECT_EQ(disk.Read(folder / "preferences.json.broken"), "older");
  EXPECT_EQ(disk.Read(folder / "preferences.json.broken2"), R"({"Qorv/userId": "ABCDEF)");
  Paths::SetData(folder / "elsewhere");
  Paths::SetData(folder);
  EXPECT_EQ(Preferences::GetString("usingLanguageCode"), "ko");
  std::filesystem::remove_all(folder);
}

}  // namespace
