/*
 * Checks the event content tables against each other and reports each broken rule with the row or
 * table where it shows. CheckEventRules runs three passes over one DefineManager: the event rows
 * with their fortune, music, missions and shop; then the event shop lineup against the daily shop
 * and the item prices; then the board game's laps, games and squares. The passes share nothing but
 * the constants and the report, so their order only decides the order of the messages.
 * CheckEventSchedule stands apart: it takes a list of holding periods and no tables.
 */
#include <set>

#include "core/content/checks/Checks.h"
#include "core/content/checks/Walk.h"

namespace {

// This number has two uses: the event row that must run the board game, and the reward id that
// marks a square's candy as the board's own. Changing it moves both rules together.
constexpr int BoardEventId = 22;
// No row of the event table may carry this id.
constexpr int EventWithoutShop = 17;
constexpr int MinimumEvents = 3;

void CheckEvents(const DefineManager& defines, ContentReport& report) {
  report.Require(defines.eventTable.rows.size() >= MinimumEvents, PlaceOf(defines.eventTable),
                 "needs at least {} events over the year", MinimumEvents);
  std::set<std::string> flags;
  ForEachRow(defines.eventTable, [&](const QorvEventInfo& row, ContentPlace place) {
    for (const Sprite* picture : {&row.candySprite, &row.boxSprite, &row.ticketSprite, &row.missionSprite,
                                  &row.diceCardSprite, &row.eventIconSpriteKey})
      report.Require(static_cast<bool>(*picture), place,
                     "an event needs its candy, box, ticket, mission, dice-card and icon pictures");
    // The insert runs before the empty test, so a repeated flag fails by its second member, and an
    // empty flag fails even on its first appearance.
    report.Require(flags.insert(row.receivedFlagStr).second && !row.receivedFlagStr.empty(), place,
                   "each event needs a flag of its own for its notice");
    report.Require(row.eventId != EventWithoutShop, place, "event {} is kept apart", EventWithoutShop);
    const bool hasFortune =
        std::ranges::any_of(defines.fortune.fortuneTable.rows,
                            [&](const FortuneInfo& set) { return set.eventId == row.eventId; });
    report.Require(hasFortune, place, "event {} has no fortune set", row.eventId);
    const FurnitureInfo* music = defines.furniture.GetInfo(row.bgmFurId);
    const FurnitureTemplate* shape = defines.furniture.FindFurnitureTemplate(row.bgmFurId);
    // Either lookup can come back null, so the chain tests each pointer before it reads the type
    // or the components. One component of the right class with a clip is enough.
    const bool hasMusic = music && music->type == FurnitureType::Bgm && shape &&
                          std::ranges::any_of(shape->components, [](const FurnitureComponentData& part) {
                            return part.class_ == FurnitureComponentClass::BGMChangeFurniture && part.music;
                          });
    report.Require(hasMusic, place, "event {} needs music furniture with a clip", row.eventId);
    report.Require(!row.rewardFurIds.empty(), place, "event {} needs furniture to give at its start",
                   row.eventId);

    const auto missions = defines.eventMissionTable.WhereEqual(&EventMissionInfo::eventId, row.eventId);
    report.Require(!row.hasMission || !missions.empty(), place, "event {} has no missions", row.eventId);
    // Starting at 1 leaves zero or one mission with nothing to compare. Equal neighbours fail as
    // well: the values 10, 20, 20 are reported once, at the last pair.
    for (size_t i = 1; i < missions.size(); ++i)
      report.Require(missions[i]->value > missions[i - 1]->value, place,
                     "event {}'s mission values must rise, since the last is where the boxes stop",
                     row.eventId);

    const auto lineup = defines.eventShopLineupTable.GetEventLineups(row.eventId);
    report.Require(!row.hasShop || !lineup.empty(), place, "event {} has no shop", row.eventId);
    // Furniture and gifts don't count here, so a shop with just these two kinds fails, as does one
    // with an empty lineup.
    const bool hasOther = std::ranges::any_of(lineup, [](const EventShopItemLineup* offer) {
      return offer->rewardType != RewardType::Furniture && offer->rewardType != RewardType::CharaGift;
    });
    report.Require(!row.hasShop || hasOther, place,
                   "event {}'s shop needs an offer besides furniture and gifts", row.eventId);
    const bool hasGift = std::ranges::any_of(
        lineup, [](const EventShopItemLineup* offer) { return offer->rewardType == RewardType::CharaGift; });
    // Unlike the two shop rules above, this one doesn't excuse an event with hasShop off: such a
    // row is reported even if its lineup holds a gift.
    report.Require(row.hasShop && hasGift, place, "event {} needs a gift in its shop", row.eventId);
  });
}

void CheckEventShop(const DefineManager& defines, ContentReport& report) {
  std::set<int> daily;
  for (const DailyShopItemLineup& row : defines.dailyShopItemLineupTable.rows) daily.insert(row.number);
  ForEachRow(defines.eventShopLineupTable, [&](const EventShopItemLineup& row, ContentPlace place) {
    report.Require(!daily.contains(row.eventShopId), place, "the event shop id {} is a daily shop number too",
                   row.eventShopId);
    const ShopItem* item = defines.shopItemTable.Find(row.shopId);
    // The first price that applies wins: the override, then candy for converted rows, then the
    // item's own price. A row with no override, no conversion and no matching item ends at None,
    // so a purchase limit of 3 fails the next check, while -1 passes.
    const PriceType price = row.overridePriceType != PriceType::None ? row.overridePriceType
                            : row.convertToCandyPrice                ? PriceType::Candy
                            : item                                   ? item->priceType
                                                                     : PriceType::None;
    report.Require(row.purchaseLimit == -1 || price == PriceType::Candy, place,
                   "a purchase limit counts only purchases for candies");
    // A lineup row whose shop item isn't found skips this check. For an ad item, price 0 or level
    // -2 fails, while level -1 still passes.
    if (item && item->priceType == PriceType::Ads)
      report.Require(item->price > 0 && item->levelNumber >= -1, place,
                     "an ad row's price is its cool-down in minutes, and its level the daily cap");
  });
}

void CheckBoardGame(const DefineManager& defines, ContentReport& report) {
  const SugorokuDefine& board = defines.sugoroku;
  const QorvEventInfo* event = defines.eventTable.Find(BoardEventId);
  // The order of the tests matters: without an event row there is no sugorokuId to look up.
  report.Require(event && event->hasSugoroku && board.sugorokuInfoTable.Find(event->sugorokuId),
                 PlaceOf(defines.eventTable), "event {} is the board game, with its game row", BoardEventId);
  report.Require(!board.sugorokuLapTable.rows.empty(), PlaceOf(board.sugorokuLapTable),
                 "needs a lap present");
  ForEachRow(board.sugorokuLapTable, [&](const SugorokuLapInfo& row, ContentPlace place) {
    report.Require(row.rewardType == RewardType::CharaGift && defines.charaGift.infoTable.Find(row.rewardId),
                   place, "a lap present is a character gift");
  });
  // Holds the size of the previous game's board. It is empty for the first game, which therefore
  // has nothing to differ from.
  std::optional<size_t> size;
  // Counted once before the games, as both the random-square rule and the numbering loop at the
  // end depend on it.
  const size_t items = defines.rewardTable.FindByRewardType(RewardType::Item).size();
  ForEachRow(board.sugorokuInfoTable, [&](const SugorokuInfo& game, ContentPlace place) {
    const auto squares = board.sugorokuBoardTable.GetBoardInfos(game.boardId);
    report.Require(!size || *size == squares.size(), place,
                   "boards keep one size, so that the piece keeps its place");
    size = squares.size();
    report.Require(squares.size() == 16, place, "the board's template has 16 squares");
    for (size_t i = 0; i < squares.size(); ++i) {
      const SugorokuBoardInfo& square = *squares[i];
      const ContentPlace at = PlaceOf(board.sugorokuBoardTable, square);
      report.Require(square.index == static_cast<int>(i), at, "squares come in the order of their index");
      // Comparing the two conditions catches both mistakes: another type on square 0, and a second
      // start further on.
      report.Require((i == 0) == (square.squareType == SquareType::Start), at,
                     "square 0, and only it, is the start");
      report.Require(i != 0 || !square.canThroughGet, at, "the start pays its lap, not a pass reward");
      // The candy must carry the board event's id, so a square that pays another event's candy
      // doesn't count.
      const bool isCandy = square.rewardType == RewardType::Candy && square.rewardId == BoardEventId;
      report.Require(!(square.canThroughGet || square.isGemUp) || isCandy, at,
                     "a square that pays in passing or offers a chance pays the board's candy");
      report.Require(square.squareType != SquareType::Lost || isCandy, at,
                     "a lost square takes the board's candy");
      report.Require(
          square.squareType != SquareType::GetRandom || (square.rewardType == RewardType::Item && items > 0),
          at, "a random square draws an item");
    }
  });
  // If n rows hold each id from 0 to n-1, there is neither a gap nor a duplicate. With the ids 0,
  // 1 and 3 there are three rows, and the search for 2 fails. Without item rewards the loop
  // doesn't run.
  for (size_t id = 0; id < items; ++id)
    report.Require(defines.rewardTable.Find(RewardType::Item, static_cast<int>(id)),
                   PlaceOf(defines.rewardTable),
                   "item rewards are numbered 0 to n-1, for the random squares");
}

}  // namespace

void CheckEventRules(const DefineManager& defines, ContentReport& report) {
  CheckEvents(defines, report);
  CheckEventShop(defines, report);
  CheckBoardGame(defines, report);
}

void CheckEventSchedule(const std::vector<EventHoldInfo>& schedule, ContentReport& report) {
  for (size_t first = 0; first < schedule.size(); ++first) {
    for (size_t second = 0; second < schedule.size(); ++second) {
      const EventHoldInfo &a = schedule[first], &b = schedule[second];
      // A pair overlaps when b starts within a's period, both ends included, so a row starting at
      // the very moment another ends is reported. Each clash counts once: with different starts
      // the earlier row acts as a, and with equal starts the lower index does. For rows 0 and 1
      // starting together, (0, 1) is reported and (1, 0) is not.
      const bool overlap = first != second && a.eventId == b.eventId && a.StartDate() <= b.StartDate() &&
                           b.StartDate() <= a.EndDate() && (a.StartDate() < b.StartDate() || first < second);
      report.Require(!overlap, {"backend/title.json"},
                     "eventHoldInfo holds event {} twice at once, from {} and from {}: join the rows",
                     a.eventId, a.startDateStr, b.startDateStr);
    }
  }
}
