#pragma once

#include <string>
#include <vector>

#include "core/tables/DailyBonus.h"
#include "core/tables/Dates.h"

/// When something is held, in local time, both ends included. A blank date leaves that end open.
struct HoldPeriod {
  std::string startDateStr{}, endDateStr{};

  DateTime StartDate() const { return ParsePeriodStart(startDateStr); }
  DateTime EndDate() const { return ParsePeriodEnd(endDateStr); }
  bool HasHoldingDate() const { return !IsBlank(startDateStr) && !IsBlank(endDateStr); }
  bool IsHeldAt(DateTime now) const { return StartDate() <= now && now <= EndDate(); }
};

/// When an event is held; it always has both dates.
struct EventHoldInfo : HoldPeriod {
  int eventId = 0;
  bool isNew = false, isNewChara = false, isNewItem = false;
  VORLAPET_FIELDS(eventId, startDateStr, endDateStr, isNew, isNewChara, isNewItem)
};

/// When a fortune set is on offer.
struct FortuneHoldInfo : HoldPeriod {
  int fortuneSetId = 0;
  int eventId = 0;
  bool isNew = false, isShowIcon = false, isNewChara = false, isNewItem = false;
  VORLAPET_FIELDS(fortuneSetId, startDateStr, endDateStr, eventId, isNew, isShowIcon, isNewChara, isNewItem)
};

/// When a real-money pack is on sale.
struct ShopHoldInfo : HoldPeriod {
  int shopId = 0;
  bool isNew = false, isShowIcon = false, isNewChara = false, isNewItem = false;
  VORLAPET_FIELDS(shopId, startDateStr, endDateStr, isNew, isShowIcon, isNewChara, isNewItem)
};

/// When a scheduled stamp card is offered.
struct DailyBonusHoldInfo : HoldPeriod {
  int dailyBonusId = 0;
  VORLAPET_FIELDS(dailyBonusId, startDateStr, endDateStr)
};

using EventHoldInfoTable = KeyedTable<EventHoldInfo, &EventHoldInfo::eventId>;
using FortuneHoldInfoTable = KeyedTable<FortuneHoldInfo, &FortuneHoldInfo::fortuneSetId>;

struct ShopHoldInfoTable : KeyedTable<ShopHoldInfo, &ShopHoldInfo::shopId> {
  /// By the server's clock, as below.
  std::vector<ShopHoldInfo> GetHolding() const;
};

struct DailyBonusHoldInfoTable : KeyedTable<DailyBonusHoldInfo, &DailyBonusHoldInfo::dailyBonusId> {
  std::vector<int> GetHoldingDailyBonusId() const;
  /// Leaves out the cards that this version of the game lacks.
  std::vector<const DailyBonusInfo*> GetHoldingDailyBonusInfo() const;
};

/// Replaces a schedule's rows with the server's JSON array, which ends the life of the old rows. A row with a
/// bad value or date is logged and skipped. False, and no change, when the text is not an array.
template <class Row>
bool ReadSchedule(std::string_view json, Table<Row>& table);
