/*
 * Reports ids, keys and date texts in content rows that lead nowhere. CheckReferences walks the
 * rows and builds one short-lived References for each, which holds the tables, the report and the
 * row's place. Its Check first runs the tests that depend only on which fields a row has, chosen
 * at compile time, and the CheckOwn overload for the row's type. A failed test is reported and the
 * remaining ones still run, so one row can give several reports.
 */
#include "core/content/checks/Checks.h"
#include "core/content/checks/Walk.h"
#include "core/tables/Seasons.h"

namespace {

// Follows the ids in one row.
class References {
public:
  References(const DefineManager& defines, ContentReport& report, ContentPlace place)
      : _defines(defines), _report(report), _place(place) {}

  template <class Row>
  void Check(const Row& row) {
    CheckDates(row);
    CheckOwn(row);
    // The concept needs a field called rewardId, so a list such as rewardIds does not match it;
    // CheckOwn for SerifBase walks that list itself.
    if constexpr (RewardRow<Row> && !std::same_as<Row, RewardInfo>) CheckReward(row.rewardType, row.rewardId);
    if constexpr (requires { row.eventId; } && !std::same_as<Row, QorvEventInfo>)
      Optional("event", _defines.eventTable, row.eventId);
    if constexpr (requires { row.targetCharas; }) Characters(row.targetCharas);
    if constexpr (requires { row.excludeCharaKeys; }) Characters(row.excludeCharaKeys);
  }

private:
  // Callers may pass a lookup's pointer as `exists`; null turns into false.
  void Require(bool exists, std::string_view what, const auto& id) {
    _report.Require(exists, _place, "there is no {} {}", what, id);
  }
  void Required(std::string_view what, const auto& table, const auto& id) {
    Require(table.ContainsKey(id), what, id);
  }
  // An id of -1 means that the row names nothing. Any other id, 0 included, must have a row.
  void Optional(std::string_view what, const auto& table, int id) {
    if (id != -1) Required(what, table, id);
  }
  void Gift(int id) { Require(id == -1 || _defines.charaGift.GetInfo(id), "gift", id); }
  void Characters(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) Required("character", _defines.charaTable, key);
  }

  // ForEachValue descends into nested records and lists, and passes the name of the innermost
  // field, so a date is recognised by its field name at any depth. Blank text means no date and
  // passes.
  void CheckDates(const auto& row) {
    ForEachValue<std::string>(row, [&](std::string_view key, const std::string& text) {
      if (IsBlank(text) || !(key.ends_with("DateStr") || key.ends_with("TimeStr"))) return;
      // Only a character's window may come round every year.
      const bool mayBeYearly = key.starts_with("weightUp") && IsYearlyDate(text);
      _report.Require((mayBeYearly ? ParseYearlyDate(text) : ParseLocalDate(text)).has_value(), _place,
                      "{} \"{}\" is not a date", key, text);
    });
  }

  // A type may match several of these tests, or none, in which case its id goes unchecked. The
  // meaning of -1 depends on the type: an event-bound reward or a gift may have it, while a Pack
  // with -1 is looked up like any other id.
  void CheckReward(RewardType type, int id) {
    using enum RewardType;
    if (IsFurniture(type)) Required("furniture", _defines.furniture.infoTable, id);
    if (IsVorla(type)) Required("vorla", _defines.vorlaTable, id);
    if (IsEventBound(type)) Optional("event", _defines.eventTable, id);
    if (type == CharaGift) Gift(id);
    if (type == ProfileIcon) Required("profile icon", _defines.profileIconTable, id);
    if (type == Pack) Required("paid shop row", _defines.iapShopItemTable, id);
    if (type == Buf || type == Item || type == Passive)
      Require(_defines.rewardTable.Find(type, id), EnumName(type), id);
  }

  // The catch-all for row types without rules of their own. For a type listed below, the plain
  // overload wins over this template.
  void CheckOwn(const auto&) {}
  void CheckOwn(const CharaInfo& row) { Optional("vorla", _defines.vorlaTable, row.hookVorlaId); }
  void CheckOwn(const QorvReaction& row) { Required("vorla", _defines.vorlaTable, row.vorlaId); }
  void CheckOwn(const FurnitureTemplate& row) { Required("furniture", _defines.furniture.infoTable, row.id); }
  void CheckOwn(const AffectionCharaReward& row) {
    Require(_defines.charaTable.Get(row.charaNumber), "character number", row.charaNumber);
  }
  void CheckOwn(const FortuneContent& row) {
    Required("fortune set", _defines.fortune.fortuneTable, row.fortuneSetId);
  }
  void CheckOwn(const DailyBonusRewardInfo& row) {
    Required("scheduled bonus", _defines.dailyBonusInfoTable, row.dailyBonusId);
  }

  void CheckOwn(const SerifBase& row) {
    for (const int id : row.rewardIds) CheckReward(row.rewardType, id);
  }

  // The line may be in any one of the serif tables, so a single hit is enough; -1 means no line.
  void CheckOwn(const Narration& row) {
    const auto hasLine = [&](const SerifTable* table) { return table->ContainsKey(row.serifId); };
    Require(row.serifId == -1 || std::ranges::any_of(_defines.serifTables(), hasLine), "line", row.serifId);
  }

  // The paid table is asked only when the ordinary one lacks the id, so a row in the ordinary
  // table decides alone. A row that exists but is not a pack is reported just like a missing one.
  void CheckOwn(const PackContent& row) {
    const ShopItem* pack = _defines.shopItemTable.Find(row.shopId);
    if (!pack) pack = _defines.iapShopItemTable.Find(row.shopId);
    Require(pack && pack->isPack, "pack", row.shopId);
  }

  void CheckOwn(const EventShopItemLineup& row) {
    const bool copiesShopRow =
        row.rewardType != RewardType::CharaGift && row.rewardType != RewardType::Furniture;
    if (copiesShopRow) Required("shop row", _defines.shopItemTable, row.shopId);
  }

  // The key is looked up only in this category; in others it may hold anything.
  void CheckOwn(const OtherEventMissionInfo& row) {
    if (row.category == EventMissionCategory::EventCharaGrad) Characters({row.charaKey});
  }

  void CheckOwn(const SugorokuInfo& row) {
    Require(!_defines.sugoroku.sugorokuBoardTable.GetBoardInfos(row.boardId).empty(), "board", row.boardId);
  }

  // Entries of -1 in the three lists are skipped one by one. The board game's id has no such
  // exception: once hasSugoroku is set, it must have a row.
  void CheckOwn(const QorvEventInfo& row) {
    for (const int id : row.rewardQorvIds) Optional("vorla", _defines.vorlaTable, id);
    for (const int id : row.rewardFurIds) Optional("furniture", _defines.furniture.infoTable, id);
    for (const int id : row.shopPackIds) Optional("paid shop row", _defines.iapShopItemTable, id);
    Gift(row.eventGiftId);
    Optional("furniture", _defines.furniture.infoTable, row.bgmFurId);
    if (row.hasSugoroku) Required("board game", _defines.sugoroku.sugorokuInfoTable, row.sugorokuId);
  }

  const DefineManager& _defines;
  ContentReport& _report;
  ContentPlace _place;
};

}  // namespace

void CheckReferences(const DefineManager& defines, ContentReport& report) {
  ForEachContentRow(
      defines, [&](const auto& row, ContentPlace place) { References(defines, report, place).Check(row); });
}
