#pragma once

#include <tuple>

#include "core/save/SaveDataAccessor.h"
#include "core/save/SaveFile.h"
#include "core/save/data/AnalyticsData.h"
#include "core/save/data/CachedData.h"
#include "core/save/data/CharaData.h"
#include "core/save/data/FlagData.h"
#include "core/save/data/InPlayData.h"
#include "core/save/data/ItemData.h"
#include "core/save/data/LayoutData.h"
#include "core/save/data/PlayData.h"
#include "core/save/data/StateData.h"
#include "core/save/data/UserData.h"

/// Owns the ten save files. Change the data in place, then save the files that changed:
///
///     Mgr::Save().inplay().coin -= price;
///     Mgr::Save().item().AddFurniture(id);
///     Mgr::Save().Save(SaveFile::InPlay, SaveFile::Item);
class SaveManager {
public:
  /// Touches no file.
  explicit SaveManager(const Path& folder);

  /// The game's own, made on first use over the data folder.
  static SaveManager& Instance();
  /// Forgets it without saving, as the end of the process would.
  static void ResetInstance();
  static Path GetSavePath(std::string_view fileName);

  // Each loads its file on first use, and throws FileError if it cannot; the boot checks all ten first.
  UserData& user() { return accessor<UserData>().Require(); }
  InPlayData& inplay() { return accessor<InPlayData>().Require(); }
  PlayData& play() { return accessor<PlayData>().Require(); }
  CharaData& chara() { return accessor<CharaData>().Require(); }
  ItemData& item() { return accessor<ItemData>().Require(); }
  LayoutData& layout() { return accessor<LayoutData>().Require(); }
  FlagData& flag() { return accessor<FlagData>().Require(); }
  CachedData& cached() { return accessor<CachedData>().Require(); }
  AnalyticsData& analytics() { return accessor<AnalyticsData>().Require(); }
  StateData& state() { return accessor<StateData>().Require(); }

  /// Saves the files in the order given. A failed write keeps the last good save and raises
  /// `onWriteFailed`, so callers need not look at the result.
  bool Save(std::same_as<SaveFile> auto... files) {
    bool isSaved = true;
    ((isSaved &= accessor(files).Save()), ...);
    return isSaved;
  }
  bool SaveAllData();
  /// Holds the data of a new game in all ten. Nothing is written.
  void InitAllData();

  /// For loading, resetting and the Base64 copies of one file.
  SaveFileStore& accessor(SaveFile file);
  template <class T>
  SaveDataAccessor<T>& accessor() {
    return std::get<SaveDataAccessor<T>>(_accessors);
  }

  /// Calls `visit(accessor)` with that file's typed accessor.
  void Visit(SaveFile file, auto&& visit) {
    int index = 0;
    std::apply([&](auto&... each) { ((index++ == ToInt(file) ? visit(each) : void()), ...); }, _accessors);
  }

  /// A file could not be written, most likely to a full or read-only disk. Raised for every failed write,
  /// with the reason. The data stays in memory, and the next save of that file tries again.
  Signal<SaveFile, std::string> onWriteFailed;

private:
  /// In the order of `SaveFile`.
  std::tuple<SaveDataAccessor<UserData>, SaveDataAccessor<InPlayData>, SaveDataAccessor<PlayData>,
             SaveDataAccessor<CharaData>, SaveDataAccessor<ItemData>, SaveDataAccessor<LayoutData>,
             SaveDataAccessor<FlagData>, SaveDataAccessor<CachedData>, SaveDataAccessor<AnalyticsData>,
             SaveDataAccessor<StateData>>
      _accessors;
};
