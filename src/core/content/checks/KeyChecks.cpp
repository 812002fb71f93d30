/*
 * Finds duplicate keys in the content tables. CheckKeys first tests tables that have a KeyOf one
 * at a time, then the ids that several tables share, and last the extra keys of characters,
 * furniture, rewards and fortunes. RequireUnique does the work with one map per call, so two
 * tables are compared only when they are passed in the same call.
 */
#include "core/content/checks/Checks.h"
#include "core/content/checks/Walk.h"

namespace {

// Reports the second and every later row with the same key, over all the tables given.
void RequireUnique(ContentReport& report, auto keyOf, const auto&... tables) {
  std::unordered_map<std::string, ContentPlace> seen;
  const auto note = [&](const auto& row, ContentPlace place) {
    // An existing entry stays as it is, so a third duplicate still points to the first row, not to
    // the second.
    const auto [first, isNew] = seen.emplace(fmt::format("{}", std::invoke(keyOf, row)), place);
    report.Require(isNew, place, "duplicate key {}, first at {}:{}", first->first, first->second.file,
                   first->second.line);
  };
  (ForEachRow(tables, note), ...);
}

// These ids count over several tables.
template <class Row>
concept HasSharedKey =
    std::same_as<Row, SerifBase> || std::derived_from<Row, CharaGift> || std::derived_from<Row, ShopItem> ||
    (std::derived_from<Row, MissionInfo> && !std::same_as<Row, MissionInfo>);

void CheckSharedKeys(const DefineManager& defines, ContentReport& report) {
  std::apply([&](auto*... tables) { RequireUnique(report, &SerifBase::serifId, *tables...); },
             defines.serifTables());
  RequireUnique(report, &CharaGift::giftId, defines.charaGift.infoTable, defines.acc.infoTable);
  RequireUnique(report, &ShopItem::shopId, defines.shopItemTable, defines.iapShopItemTable);
  RequireUnique(report, &MissionInfo::missionId, defines.normalMissionTable, defines.eventMissionTable,
                defines.otherEventMissionTable);
}

}  // namespace

void CheckKeys(const DefineManager& defines, ContentReport& report) {
  ForEachTableFile(defines, [&]<class T>(std::string_view, const T& table) {
    // Tables without a KeyOf drop out at compile time. Rows with shared ids are left to
    // CheckSharedKeys, or a duplicate within one table would be reported twice.
    if constexpr (requires { &T::KeyOf; } && !HasSharedKey<typename T::Row>)
      RequireUnique(report, &T::KeyOf, table);
  });
  CheckSharedKeys(defines, report);
  RequireUnique(report, [](const CharaTemplate& row) { return row.info.key; }, defines.charaTable);
  RequireUnique(report, [](const CharaTemplate& row) { return row.info.number; }, defines.charaTable);
  RequireUnique(report, &FurnitureTemplate::id, defines.furniture.furnitureTemplates);
  RequireUnique(
      report, [](const RewardInfo& row) { return fmt::format("{} {}", row.rewardType, row.rewardId); },
      defines.rewardTable);
  // The space keeps the two parts apart: set 1 with index 12 gives "1 12" and set 11 with index 2
  // gives "11 2", where plain joining would make both 112.
  RequireUnique(
      report, [](const FortuneContent& row) { return fmt::format("{} {}", row.fortuneSetId, row.index); },
      defines.fortune.fortuneContentTable);
}
