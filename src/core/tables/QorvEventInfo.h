#pragma once

#include <string>
#include <vector>

#include "core/tables/Table.h"
#include "core/types/SeasonType.h"
#include "engine/draw/Sprite.h"

/// An event that the server can schedule. Ids of -1, alone or in a list, mean none.
struct QorvEventInfo {
  int eventId = 0;
  SeasonType seasonType{};
  std::string startDateStr{}, endDateStr{};
  /// The text flag that is set once its notice and opening presents have been handed out.
  std::string receivedFlagStr{};
  Sprite candySprite{}, boxSprite{}, ticketSprite{}, missionSprite{}, diceCardSprite{}, eventIconSpriteKey{};
  /// The opening presents.
  std::vector<int> rewardQorvIds{}, rewardFurIds{};
  int rewardTicketValue = 0;
  /// Packs that can be bought again when it opens.
  std::vector<int> shopPackIds{};
  int eventGiftId = -1;
  bool hasMission = false, hasShop = false, hasSugoroku = false;
  int sugorokuId = -1;
  /// The furniture whose music plays in the event square.
  int bgmFurId = -1;
  VORLAPET_FIELDS(eventId, seasonType, startDateStr, endDateStr, receivedFlagStr, candySprite, boxSprite,
                  ticketSprite, missionSprite, diceCardSprite, eventIconSpriteKey, rewardQorvIds,
                  rewardFurIds, rewardTicketValue, shopPackIds, eventGiftId, hasMission, hasShop, hasSugoroku,
                  sugorokuId, bgmFurId)

  std::string candyKey() const { return fmt::format("event_{}_candy", eventId); }
  /// The candy counted in bulk, for the texts that sell it by the bag.
  std::string candiesKey() const { return fmt::format("event_{}_candies", eventId); }
  std::string headerKey() const { return fmt::format("event_{}_header", eventId); }
  std::string boxKey() const { return fmt::format("event_{}_box", eventId); }
  std::string ticketKey() const { return fmt::format("event_{}_ticket", eventId); }
  std::string diceCardKey() const { return fmt::format("event_{}_diceCard", eventId); }
  bool hasEventGift() const { return eventGiftId != -1; }
};

using QorvEventTable = KeyedTable<QorvEventInfo, &QorvEventInfo::eventId>;
