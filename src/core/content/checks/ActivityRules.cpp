/*
 * Holds the mission, errand, dictionary and menu tour content against the rules that game code
 * relies on, and adds a finding to the report for each breach. CheckActivityRules runs four passes
 * that share nothing but the tables, the texts and the report, so none depends on another having
 * run. Within a pass, rows are tested one by one first, and what was gathered on the way is then
 * tested for the table as a whole. Texts are looked up by key, and RequireArguments also tests
 * that they have room for the values put into them.
 */
#include <set>

#include "core/content/checks/Checks.h"

namespace {

// Both ends belong to the range: 10000 and 11140 are event ids, 9999 and 11141 are not.
constexpr int FirstEventMissionId = 10000, LastEventMissionId = 11140;
constexpr int DailyMissionCount = 7;
constexpr int LeastDiaryLines = 150;
/// Boosts and items that an errand can bring home.
constexpr std::array ErrandBoosts = {ModeType::GuageUp, ModeType::GoldUp};
constexpr int MostErrandItemId = 4;

bool IsEventMissionId(int id) {
  return id >= FirstEventMissionId && id <= LastEventMissionId;
}

/// A text that takes `arguments` placeholders from {0} on.
void RequireArguments(const LocalizationManager& texts, std::string_view key, int arguments,
                      ContentPlace place, ContentReport& report) {
  // A missing text ends the check here, so it gives one finding and not another for each
  // placeholder.
  if (!report.Require(texts.ContainsKey(key), place, "the text \"{}\" is missing", key)) return;
  const std::string& text = texts.Get(key);
  for (int i = 0; i < arguments; ++i) {
    // The search leaves out the closing brace: for i = 0 it looks for "{0", which finds {0} as
    // well as a form with a format, such as {0:N0}.
    report.Require(text.find(fmt::format("{{{}", i)) != std::string::npos, place,
                   "the text \"{}\" must take {{{}}}", key, i);
  }
}

// Keeps event ids and other mission ids apart. Which id rule applies follows from `type`, the kind
// that the table should hold, and not from the row's own missionType, so a row of the wrong type
// is still held to the ids of its table.
template <class Table>
void CheckTypes(const Table& table, MissionType type, ContentReport& report) {
  for (const auto& row : table) {
    report.Require(row.missionType == type, PlaceOf(table, row), "a row of this table is a {} mission", type);
    const bool isEvent = type == MissionType::Event || type == MissionType::OtherEvent;
    if (isEvent) {
      report.Require(IsEventMissionId(row.missionId), PlaceOf(table, row),
                     "an event mission's id is from {} to {}", FirstEventMissionId, LastEventMissionId);
    } else {
      report.Require(!IsEventMissionId(row.missionId), PlaceOf(table, row),
                     "ids from {} to {} are for event missions", FirstEventMissionId, LastEventMissionId);
    }
  }
}

void CheckMissions(const DefineManager& defines, const LocalizationManager& texts, ContentReport& report) {
  const MissionTable& daily = defines.dailyMissionTable;
  std::set<int> dailyIds;
  for (const MissionInfo& row : daily) {
    dailyIds.insert(row.missionId);
    RequireArguments(texts, row.nameKey, 1, PlaceOf(daily, row), report);
  }
  // The set finds missing and foreign ids, and the row count finds repeats: eight rows with id 6
  // twice give the right set but the wrong count.
  report.Require(dailyIds == std::set{0, 1, 2, 3, 4, 5, 6} && std::ssize(daily.rows) == DailyMissionCount,
                 PlaceOf(daily), "the daily missions are ids 0 to 6, once each");
  CheckTypes(daily, MissionType::Daily, report);
  // The last daily mission counts the other six that were collected today, so it can ask for six at most.
  if (const MissionInfo* all = daily.Find(DailyMissionCount - 1)) {
    report.Require(all->value >= 1 && all->value <= DailyMissionCount - 1, PlaceOf(daily, *all),
                   "daily mission {} counts the other daily missions collected, so its value is 1 to {}",
                   all->missionId, DailyMissionCount - 1);
  }

  const NormalMissionTable& normal = defines.normalMissionTable;
  CheckTypes(normal, MissionType::Normal, report);
  for (const NormalMissionInfo& row : normal) {
    RequireArguments(texts, row.nameKey, 1, PlaceOf(normal, row), report);
    // The shop names the mission of a piece that is locked as a mission's prize.
    if (row.rewardType != RewardType::FurnitureUnlock && row.rewardType != RewardType::FurnitureUnlockAndGet)
      continue;
    const FurnitureInfo* piece = defines.furniture.GetInfo(row.rewardId);
    // A prize that names no furniture fails here too, since a null piece is tested before its
    // unlockType is read.
    report.Require(piece && piece->unlockType == UnlockType::Mission, PlaceOf(normal, row),
                   "furniture {} is this mission's prize, so it unlocks by Mission", row.rewardId);
  }
  for (const auto& [name, category] : EnumEntries<MissionCategory>) {
    if (category == MissionCategory::None) continue;
    std::set<int> levels;
    for (const NormalMissionInfo* row : normal.Find(category)) {
      // A level that is there already is not inserted again, so a repeat gets this finding without
      // upsetting the count that the gap test below uses.
      report.Require(levels.insert(row->categoryLevel).second, PlaceOf(normal, *row),
                     "level {} of {} is there twice", row->categoryLevel, category);
    }
    report.Require(!levels.empty(), PlaceOf(normal), "the game counts {}, but no ladder climbs it", category);
    // With levels from 0 up and none counted twice, the highest is one less than their number only
    // if there are no gaps: 0, 1, 2 gives 2 = 3 - 1, while 0, 1, 3 gives 3 against 2. An empty
    // ladder passes, since the line above has reported it and rbegin has nothing to read.
    report.Require(levels.empty() || *levels.rbegin() == std::ssize(levels) - 1, PlaceOf(normal),
                   "the ladder of {} must start at level 0 and have no gaps", category);
  }

  CheckTypes(defines.eventMissionTable, MissionType::Event, report);
  for (const EventMissionInfo& row : defines.eventMissionTable)
    RequireArguments(texts, row.nameKey, 1, PlaceOf(defines.eventMissionTable, row), report);
  const OtherEventMissionTable& others = defines.otherEventMissionTable;
  CheckTypes(others, MissionType::OtherEvent, report);
  for (const OtherEventMissionInfo& row : others) {
    // Texts of the category EventParamGrad must take {0} and {1}, the others only {0}.
    const int arguments = row.category == EventMissionCategory::EventParamGrad ? 2 : 1;
    RequireArguments(texts, row.nameKey, arguments, PlaceOf(others, row), report);
  }
}

// CheckErrandRow lets these finds through, but a line with one of them does not count as an
// everyday line in CheckErrands.
bool IsUnlock(RewardType type) {
  return type == RewardType::Vorla || type == RewardType::HookVorla || type == RewardType::FurnitureUnlock;
}

// The meaning of rewardId depends on rewardType: a boost, an item, a vorla or a piece of
// furniture. So each type has its own test below, and one row can give several findings.
void CheckErrandRow(const DefineManager& defines, const ShoppingLogInfo& row, ContentPlace place,
                    ContentReport& report) {
  using enum RewardType;
  const RewardType type = row.rewardType;
  report.Require(type == None || type == Coin || type == Gem || type == Buf || type == Item || IsUnlock(type),
                 place, "an errand cannot bring home a {}", type);
  report.Require(row.rarity != Rarity::None, place, "a line needs a rarity to be drawn");
  if (type == Buf)
    report.Require(std::ranges::find(ErrandBoosts, ToModeType(row.rewardId)) != ErrandBoosts.end(), place,
                   "an errand brings home the gauge or the gold boost only");
  if (type == Item)
    report.Require(row.rewardId >= 0 && row.rewardId <= MostErrandItemId, place,
                   "an errand brings home items 0 to {} only", MostErrandItemId);
  if (type == Coin || type == Gem)
    report.Require(row.valueType != ShoppingValueType::None, place, "a find of {} needs a size", type);
  if (type == Vorla || type == HookVorla)
    report.Require(defines.FindVorla(row.rewardId), place, "there is no vorla {}", row.rewardId);
  if (type == FurnitureUnlock)
    report.Require(defines.furniture.GetInfo(row.rewardId), place, "there is no furniture {}", row.rewardId);
}

void CheckErrands(const DefineManager& defines, const LocalizationManager& texts, ContentReport& report) {
  const ShoppingLogTable& logs = defines.shopping.logTable;
  // Holds the texts and not their keys, so two rows with the same wording count as one line
  // towards LeastDiaryLines.
  std::set<std::string> lines;
  std::set<ParamType> ownAxes;
  bool hasRareFew = false;
  for (const ShoppingLogInfo& row : logs) {
    const ContentPlace place = PlaceOf(logs, row);
    CheckErrandRow(defines, row, place, report);
    if (report.Require(texts.ContainsKey(row.key()), place, "the line \"{}\" has no text", row.key()))
      lines.insert(texts.Get(row.key()));
    // paramType is a set of bits, one for each axis. A row counts as an axis's own line only with
    // a single bit set: binary 0100 counts, 0110 does not.
    if (Bitcount(ToInt(row.paramType)) == 1) ownAxes.insert(row.paramType);
    hasRareFew |= row.rarity == Rarity::UltraRare;
  }
  // This line is made in code and is no row of the table, so the loop above does not cover it.
  RequireArguments(texts, ShoppingDefines::MakeHomeLog().key(), 1, PlaceOf(logs), report);
  report.Require(std::ssize(lines) >= LeastDiaryLines, PlaceOf(logs),
                 "a week of diaries needs at least {} different lines; there are {}", LeastDiaryLines,
                 lines.size());
  for (int axis = 0; axis < AxisCount; ++axis) {
    report.Require(ownAxes.contains(ParamTypeFromIndex(axis)), PlaceOf(logs),
                   "no line is written for {} alone", ParamTypeFromIndex(axis));
  }
  report.Require(hasRareFew, PlaceOf(logs), "a few ultra-rare lines give a player something to hope for");
  // Every pal can write a diary with something other than finds in it.
  for (const CharaTemplate& chara : defines.charaTable) {
    // One row must meet the three conditions together. A line needs only one axis in common with
    // the character's type, so a line for several axes can serve many characters.
    const bool hasLine = logs.Exists([&](const ShoppingLogInfo& row) {
      return row.category == CharaCategory::Common && HasAny(row.paramType, chara.info.type) &&
             !IsUnlock(row.rewardType);
    });
    report.Require(hasLine, PlaceOf(defines.charaTable, chara), "{} has no everyday errand line",
                   chara.info.key);
  }
}

void CheckDictionary(const DefineManager& defines, const LocalizationManager& texts, ContentReport& report) {
  report.Require(defines.charaTable.Count() > 0, PlaceOf(defines.charaTable),
                 "the dictionary needs characters");
  // Only valid rows count, so a table that has rows but no valid ones fails like an empty one.
  report.Require(!defines.vorlaTable.validRows().empty(), PlaceOf(defines.vorlaTable),
                 "the dictionary needs words");
  // The pictures are reached through text keys. This tests that the key is there, not that the
  // picture it leads to exists.
  for (const char* key : DictionaryDefines::PhaseSpriteKeys)
    report.Require(texts.ContainsKey(key), PlaceOf(defines.vorlaTable), "the phase picture \"{}\" is missing",
                   key);
}

}  // namespace

/// What the menu tours say, and the piece that the furniture tour has the player buy: the first in the
/// shop's furniture list, so the lowest id of what can be bought from the start.
void CheckMenuTutorials(const DefineManager& defines, const LocalizationManager& texts,
                        ContentReport& report) {
  constexpr int StartingCoins = 10000;
  const FurnitureInfoTable& furniture = defines.furniture.infoTable;
  const FurnitureInfo* first = nullptr;
  for (const FurnitureInfo& piece : furniture) {
    // A piece open from the start is listed even when hidden; others must be visible and have a
    // known way to unlock. With piece 12 Initial and piece 5 visible but unlocked by Mission, the
    // first piece is 5, and the test for Initial below then fails. A new cheap id can therefore
    // break the tour.
    const bool isListed = piece.unlockType == UnlockType::Initial ||
                          (!piece.isHidden && piece.unlockType != UnlockType::Unknown);
    if (isListed && (!first || piece.id < first->id)) first = &piece;
  }
  // Without a listed piece there is nothing to test, and `first` must not be read.
  if (report.Require(first != nullptr, PlaceOf(furniture),
                     "the shop needs furniture for the furniture tour")) {
    const ContentPlace place = PlaceOf(furniture, *first);
    report.Require(first->unlockType == UnlockType::Initial, place,
                   "the furniture tour buys the shop's first piece, so it must be open from the start");
    // A price of exactly StartingCoins still passes.
    report.Require(first->priceType == PriceType::Coin && first->price <= StartingCoins, place,
                   "the furniture tour buys the shop's first piece, so it must cost at most {} coins",
                   StartingCoins);
    report.Require(!first->isWallPaper() && first->maxSize > 0, place,
                   "the furniture tour places the shop's first piece, so it must stand in the room");
  }
  for (const char* key :
       {"header_congrats", "notify_fur_unlock", "notify_layout_mode_header", "notify_layout_mode_content",
        "notify_shopping_unlock", "notify_shopping_tutorial_end_header", "notify_shopping_tutorial_end",
        "tutorial_gift_0", "tutorial_gift_header1", "tutorial_gift_1", "tutorial_gift_header2",
        "tutorial_gift_2", "tutorial_gift_3", "tutorial_visit_0", "tutorial_visit_1_h", "tutorial_visit_1",
        "tutorial_visit_2_h", "tutorial_visit_2", "notify_book_unlock"}) {
    // These keys are written in code and not in a table, so the place names the texts and no row.
    report.Require(texts.ContainsKey(key), {"texts"}, "the menu tours need the text \"{}\"", key);
  }
}

void CheckActivityRules(const DefineManager& defines, const LocalizationManager& texts,
                        ContentReport& report) {
  CheckMenuTutorials(defines, texts, report);
  CheckMissions(defines, texts, report);
  CheckErrands(defines, texts, report);
  CheckDictionary(defines, texts, report);
}
