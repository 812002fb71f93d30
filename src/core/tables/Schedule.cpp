/*
 * Reads the server's schedules from JSON into tables and picks out the rows held now. ReadSchedule
 * parses the array and hands each object to ReadRow, which fills the fields by name and checks the
 * dates; the table methods then compare those periods with the server's clock.
 */
#include "core/tables/Schedule.h"

#include "core/defines/DefineManager.h"
#include "core/types/ServerClock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace {

// Unknown members are ignored: the server may be newer than the game.
template <class Row>
Row ReadRow(const Json& object) {
  if (!object.is_object()) throw std::runtime_error("expected an object");
  Row row;
  // A member that is absent or null leaves the field at its default.
  ForEachField(row, [&](std::string_view key, auto& field) {
    const auto member = object.find(std::string(key));
    if (member != object.end() && !member->is_null())
      field = JsonValue<std::remove_cvref_t<decltype(field)>>(*member);
  });
  // Events need both dates, so a blank one makes the row fail; other schedules may leave either
  // end open.
  const bool mayBeOpen = !std::same_as<Row, EventHoldInfo>;
  for (const std::string& date : {row.startDateStr, row.endDateStr}) {
    if (!(mayBeOpen && IsBlank(date)) && !ParseLocalDate(date)) throw std::runtime_error("bad date");
  }
  return row;
}

}  // namespace

// Returns copies, so the result outlives a later ReadSchedule on this table.
std::vector<ShopHoldInfo> ShopHoldInfoTable::GetHolding() const {
  std::vector<ShopHoldInfo> held;
  for (const Row& row : rows) {
    if (row.IsHeldAt(ServerClock::Now())) held.push_back(row);
  }
  return held;
}

std::vector<int> DailyBonusHoldInfoTable::GetHoldingDailyBonusId() const {
  std::vector<int> ids;
  for (const Row& row : rows) {
    if (row.IsHeldAt(ServerClock::Now())) ids.push_back(row.dailyBonusId);
  }
  return ids;
}

std::vector<const DailyBonusInfo*> DailyBonusHoldInfoTable::GetHoldingDailyBonusInfo() const {
  std::vector<const DailyBonusInfo*> cards;
  for (const int id : GetHoldingDailyBonusId()) {
    if (const DailyBonusInfo* card = Defines().dailyBonusInfoTable.Find(id)) cards.push_back(card);
  }
  return cards;
}

template <class Row>
bool ReadSchedule(std::string_view json, Table<Row>& table) {
  const Json array = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!array.is_array()) return false;
  // Cleared only once the text is known to be an array; an empty array therefore empties the
  // schedule and still returns true.
  table.rows.clear();
  for (const Json& object : array) {
    try {
      table.rows.push_back(ReadRow<Row>(object));
    } catch (const std::exception& error) {
      Log::Error("skipped the schedule row {}: {}", object.dump(), error.what());
    }
  }
  return true;
}

// The template's body is visible only in this source file, so a new row type needs its own line
// here to link.
template bool ReadSchedule(std::string_view, Table<EventHoldInfo>&);
template bool ReadSchedule(std::string_view, Table<FortuneHoldInfo>&);
template bool ReadSchedule(std::string_view, Table<ShopHoldInfo>&);
template bool ReadSchedule(std::string_view, Table<DailyBonusHoldInfo>&);
