/*
 * Checks that saved data survives failed writes, deaths and power cuts, using a disk held in
 * memory. A test fills the disk, plans a fault at a counted operation and saves through one
 * SaveManager. It then reads the outcome through a fresh one, so that the answer comes from the
 * files and not from data still in memory. Where a planned fault may not have been reached,
 * Restart cancels it before the disk is used again.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"

using testing::HasSubstr;

namespace {

// Error leaves the target of a write as it was, while the other three leave it one byte short.
// Error and ShortWrite surface as FileError, Death and PowerCut as Died.
enum class Mishap { Error, ShortWrite, Death, PowerCut };
// Unrelated to FileError, so a handler for FileError lets it pass and the test has to catch it, as
// if the process had ended there.
struct Died {};

/// A disk in memory, on which one chosen operation goes wrong.
class FaultyDisk : public FileSystem {
public:
  struct File {
    std::string bytes;
    bool isFlushed = true;
  };
  std::map<Path, File> files;

  FaultyDisk() { Use(this); }
  ~FaultyDisk() override { Use(nullptr); }

  // With operationsBefore at 2, two writes, renames or removals succeed and the third fails. Reads
  // are not counted. The fault strikes once, because the count is below zero from then on.
  void Plan(Mishap mishap, int operationsBefore) {
    _mishap = mishap;
    _countdown = operationsBefore;
  }

  /// A power cut loses whatever was never flushed.
  void Restart() {
    _countdown = -1;
    for (auto& [path, file] : files) {
      if (_mishap == Mishap::PowerCut && !file.isFlushed) file.bytes.clear();
    }
  }

  bool Exists(const Path& path) override { return files.contains(path); }

  std::optional<std::string> Read(const Path& path) override {
    return Exists(path) ? std::optional(files[path].bytes) : std::nullopt;
  }

  void Write(const Path& path, std::string_view bytes, Flush flush) override {
    if (_countdown-- == 0) {
      // Strike always throws, so the shortened, unflushed file is what stays on the disk.
      if (_mishap != Mishap::Error) files[path] = {std::string(bytes.substr(0, bytes.size() - 1)), false};
      Strike();
    }
    files[path] = {std::string(bytes), flush == Flush::ToDisk};
  }

  void Rename(const Path& from, const Path& to) override {
    if (_countdown-- == 0) Strike();
    // The flushed flag travels with the bytes, so renaming an unflushed file does not save it from
    // a power cut. The source must exist, since an empty node has no mapped value.
    files[to] = files.extract(from).mapped();
  }

  void Remove(const Path& path) override {
    if (_countdown-- == 0) Strike();
    files.erase(path);
  }

private:
  void Strike() const {
    if (_mishap == Mishap::Death || _mishap == Mishap::PowerCut) throw Died();
    throw FileError("the disk is full");
  }

  Mishap _mishap = Mishap::Error;
  int _countdown = -1;
};

class SaveFileStoreTest : public testing::Test {
protected:
  static std::string WithCoins(int coins) {
    InPlayData data;
    data.coin = coins;
    return MsgPackSerializer::Serialize(data);
  }

  void Store(std::string mainBytes, std::string twinBytes) {
    disk.files = {{main, {mainBytes}}, {twin, {twinBytes}}};
  }
  // Loading can mend a broken copy, so this call may change disk.files.
  static int CoinsAfterRestart() { return SaveManager("data").inplay().coin; }

  const Path main = "data/inplay.dat";
  const Path twin = "data/inplay.dat.backup";
  // Declared before saves, so that the disk is in use before the SaveManager is built and until
  // after it is destroyed.
  FaultyDisk disk;
  SaveManager saves{"data"};
  std::string log;
  // Declared after log, so that the connection goes before the string its listener appends to.
  Connection logging = Log::onLine().Connect([this](LogLevel, std::string_view line) { log += line; });
};

// Two saves in a row, so that the second also meets whatever the first left behind.
TEST_F(SaveFileStoreTest, WhicheverOperationsFailTheNextLoadGivesTheOldDataOrTheNew) {
  constexpr int Operations = 3;
  for (const Mishap mishap : {Mishap::Error, Mishap::ShortWrite, Mishap::Death, Mishap::PowerCut}) {
    for (int first = 0; first <= Operations; ++first) {
      for (int second = 0; second <= Operations; ++second) {
        Store(WithCoins(1), WithCoins(1));
        int lastGood = 1;
        for (const int failing : {first, second}) {
          SCOPED_TRACE(
              fmt::format("mishap {}, operations {} and {}", static_cast<int>(mishap), first, second));
          saves.accessor(SaveFile::InPlay).InitializeData();
          const int next = saves.inplay().coin = lastGood + 1;
          disk.Plan(mishap, failing);
          bool isSaved = false;
          try {
            isSaved = saves.Save(SaveFile::InPlay);
          } catch (Died) {
          }
          // A save takes three operations, so 0 to 2 hit one of them and 3 lets the save complete.
          EXPECT_EQ(isSaved, failing == Operations);

          // After a complete save with failing at 3 the count stands at 0, and without this the
          // next write would fail.
          disk.Restart();
          // The check below may mend the files, so they are put back afterwards for the second
          // save to meet the damage itself.
          const auto leftBehind = disk.files;
          const int found = CoinsAfterRestart();
          // A save that reported failure may still have left the new data, but one that reported
          // success must not give the old.
          EXPECT_TRUE(found == next || (found == lastGood && !isSaved)) << found;
          disk.files = leftBehind;
          lastGood = found;
        }
      }
    }
  }
}

TEST_F(SaveFileStoreTest, FilesSavedTogetherAreAllOldOrAllNewAfterADeath) {
  constexpr int Operations = 9;
  for (int failing = 0; failing <= Operations; ++failing) {
    SCOPED_TRACE(failing);
    saves.InitAllData();
    saves.inplay().coin = 0;
    saves.SaveAllData();
    saves.inplay().coin = saves.analytics().numberOfLogin = 7;
    disk.Plan(Mishap::PowerCut, failing);
    try {
      SaveJournal::SaveTogether(saves, {SaveFile::InPlay, SaveFile::Analytics});
    } catch (Died) {
    }
    disk.Restart();

    SaveManager booting("data");
    EXPECT_TRUE(SaveJournal::Finish(booting));
    EXPECT_FALSE(disk.Exists("data/save.pending"));
    // Once two operations have succeeded the journal decides for the new data: a fault at 0 or 1
    // leaves 0 coins, one at 2 or later ends with 7.
    EXPECT_EQ(CoinsAfterRestart(), failing < 2 ? 0 : 7);
    EXPECT_EQ(SaveManager("data").analytics().numberOfLogin, CoinsAfterRestart());
  }
}

TEST_F(SaveFileStoreTest, AJournalNeverUndoesALaterSave) {
  saves.InitAllData();
  // Two operations succeed, enough for the journal to count, and the third fails. The later save
  // of 7 coins must then win over that journal.
  disk.Plan(Mishap::Error, 2);
  EXPECT_FALSE(SaveJournal::SaveTogether(saves, {SaveFile::InPlay, SaveFile::Analytics}));
  saves.inplay().coin = 7;
  saves.Save(SaveFile::InPlay);
  EXPECT_TRUE(SaveJournal::Finish(saves));

  disk.files["data/save.pending"] = {R"({"inplay":"AAAA"})"};
  EXPECT_TRUE(SaveJournal::Finish(saves));
  EXPECT_EQ(CoinsAfterRestart(), 7);
}

TEST_F(SaveFileStoreTest, AFailedWriteIsSignalledAndSparesTheOtherFiles) {
  Store(WithCoins(1), WithCoins(1));
  saves.inplay().coin = 2;
  saves.accessor(SaveFile::Analytics).InitializeData();
  testing::MockFunction<void(SaveFile, std::string)> listener;
  const Connection listening = saves.onWriteFailed.Connect(listener.AsStdFunction());
  // Expected exactly once, so neither the analytics file nor the later successful save may signal
  // a failure.
  EXPECT_CALL(listener, Call(SaveFile::InPlay, "the disk is full"));

  disk.Plan(Mishap::ShortWrite, 0);
  EXPECT_FALSE(saves.Save(SaveFile::InPlay, SaveFile::Analytics));
  EXPECT_EQ(CoinsAfterRestart(), 1);
  EXPECT_TRUE(disk.Exists("data/analytics.dat"));

  EXPECT_TRUE(saves.Save(SaveFile::InPlay));
  EXPECT_EQ(CoinsAfterRestart(), 2);
}

TEST_F(SaveFileStoreTest, LoadPrefersTheMainCopyAndMendsABrokenOne) {
  const std::string one = WithCoins(1), two = WithCoins(2);
  const struct {
    // The first row keeps two differing copies as they are, because a readable main copy wins. The
    // next two rebuild main from the twin, and the last rebuilds the twin from main.
    std::string main, twin, mainAfter, twinAfter, logged;
  } cases[] = {
      {one, two, one, two, ""},
      {two.substr(0, 20), one, one, one, "Restore mainData"},
      {"\xc0", one, one, one, "(Temp): InPlayData"},
      {one, "", one, one, "Restore tempData"},
  };
  for (const auto& each : cases) {
    Store(each.main, each.twin);
    log.clear();
    EXPECT_EQ(CoinsAfterRestart(), 1);
    EXPECT_EQ(disk.Read(main), each.mainAfter);
    EXPECT_EQ(disk.Read(twin), each.twinAfter);
    EXPECT_THAT(log, HasSubstr(each.logged));
  }
}

TEST_F(SaveFileStoreTest, AFullDiskDoesNotKeepTheTwinFromLoading) {
  Store("", WithCoins(7));
  // The first write fails, which is the attempt to mend the main copy, yet the twin's data must
  // still be handed out.
  disk.Plan(Mishap::Error, 0);
  EXPECT_EQ(saves.inplay().coin, 7);
}

TEST_F(SaveFileStoreTest, WhatFailedToLoadIsNeverOverwritten) {
  Store("broken", "broken too");
  EXPECT_EQ(saves.accessor<InPlayData>().saveData(), nullptr);
  EXPECT_THROW(saves.inplay(), FileError);
  EXPECT_FALSE(saves.SaveAllData());
  EXPECT_EQ(disk.files.size(), 2u);
  EXPECT_EQ(disk.Read(main), "broken");

  // A failed load is not remembered: the next access reads the disk again.
  Store("broken", WithCoins(3));
  EXPECT_EQ(saves.inplay().coin, 3);
}

TEST_F(SaveFileStoreTest, ABase64CopyReplacesTheDataInPlaceOrNotAtAll) {
  Store(WithCoins(1), WithCoins(1));
  SaveFileStore& file = saves.accessor(SaveFile::InPlay);
  const std::string copy = file.ToBase64();
  // Held across the load below, which must therefore change this object and not swap in another.
  InPlayData& held = saves.inplay();
  held.coin = 2;

  // 40 is a multiple of four, so the cut text is still well-formed Base64, and it is the data
  // inside that ends too early.
  const std::string cutShort = copy.substr(0, 40);
  EXPECT_FALSE(file.CanLoadFromBase64(cutShort));
  EXPECT_THROW(file.LoadFromBase64(cutShort), SaveFormatError);
  EXPECT_EQ(held.coin, 2);
  file.LoadFromBase64(copy);
  EXPECT_EQ(held.coin, 1);
}

}  // namespace
