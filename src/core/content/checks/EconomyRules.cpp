/*
 * Tests the tables behind rewards, affection, ranks, stamp cards, shops and fortunes, and adds a
 * finding to the report wherever a row is missing or breaks a rule that the game counts on.
 * CheckEconomyRules runs the passes over the defines; CheckFortuneLooks and CheckFortuneSchedule
 * are entry points of their own, and the second also takes a schedule from outside the tables. The
 * passes hand nothing to each other: sets and earlier rows that they remember live inside one
 * function. The list of upgrades is shared by the reward and shelf passes, so both follow when it
 * changes.
 */
#include <algorithm>
#include <set>

#include "core/content/checks/Checks.h"
#include "core/content/checks/Walk.h"
#include "core/save/data/PlayData.h"

namespace {

// An upgrade that the shop sells step by step. `kind` and a level find its shop row, `passiveId`
// is the id of the Passive reward that the row must grant, and `levels` is how many steps there
// are, numbered from 0.
struct Upgrade {
  ShopItemType kind;
  int passiveId;
  int levels;
};

// A new entry needs a Passive row in the reward table and a shop row for each of its levels, or
// CheckRewardRows and CheckShelves will report it. The count in the array's type must grow with
// the list.
constexpr std::array<Upgrade, 7> Upgrades = {{{ShopItemType::FunRoom, 0, ShopData::MaxFunRoom},
                                              {ShopItemType::RichRoom, 1, ShopData::MaxRichRoom},
                                              {ShopItemType::NiceRoom, 2, ShopData::MaxNiceRoom},
                                              {ShopItemType::BigRoom, 3, ShopData::MaxBigRoom},
                                              {ShopItemType::IncreaseBox, 4, ShopData::MaxBox},
                                              {ShopItemType::FingerUp, 5, ShopData::MaxFingerUp},
                                              {ShopItemType::FavoriteList, 6, ShopData::MaxFavoriteList}}};

constexpr int RarityCount = 4;

// Works out which reward rows must exist from the enum and from the other tables, so a new boost,
// item or upgrade brings the need for its reward row with it.
void CheckRewardRows(const DefineManager& defines, ContentReport& report) {
  const auto require = [&](RewardType type, int id) {
    report.Require(defines.rewardTable.Find(type, id), PlaceOf(defines.rewardTable), "needs a row for {} {}",
                   type, id);
  };
  // The id -1 asks for the row that stands for the type as a whole and not for one particular
  // prize.
  for (const auto& type : EnumEntries<RewardType>) {
    if (CarriesOwnId(type.value)) require(type.value, -1);
  }
  for (const auto type :
       {RewardType::Coin, RewardType::Gem, RewardType::FortuneTicket, RewardType::AdsRemoved})
    require(type, -1);
  for (const BufMode& boost : defines.bufModes) require(RewardType::Buf, ToInt(boost.modeType));
  for (const Item& item : defines.items) require(RewardType::Item, item.index());
  for (const Upgrade& upgrade : Upgrades) require(RewardType::Passive, upgrade.passiveId);
  // The loops above see only the boosts and items that have rows; a name without a row is left to
  // these two calls.
  RequireRowForEachName(defines.bufModes, report);
  RequireRowForEachName(defines.items, report);
}

void CheckAffection(const DefineManager& defines, ContentReport& report) {
  const AffectionRewardTable& rewards = defines.affectionRewardTable;
  for (int tier = 0; tier < AffectionRewardTable::TierCount; ++tier) {
    report.Require(!rewards.WhereEqual(&AffectionReward::level, tier).empty(), PlaceOf(rewards),
                   "needs a row for level {}", tier);
  }
  const auto requireTimeless = [&](const AffectionReward& row, ContentPlace place) {
    // A character gift with the id -1 counts as an event's gift, so it is barred along with the
    // types that IsEventBound names. A gift with an id of its own is fine.
    const bool isEventGift = row.rewardType == RewardType::CharaGift && row.rewardId == -1;
    report.Require(!IsEventBound(row.rewardType) && !isEventGift, place,
                   "an affection reward cannot depend on an event");
  };
  // Both affection tables must be free of event rewards, but only the general one has the level
  // and weight tests that follow.
  ForEachRow(rewards, requireTimeless);
  ForEachRow(defines.affectionCharaRewardTable, requireTimeless);
  ForEachRow(rewards, [&](const AffectionReward& row, ContentPlace place) {
    report.Require(row.level >= 0 && row.level < AffectionRewardTable::TierCount, place,
                   "the level must be from 0 to 3");
    report.Require(row.weight > 0, place, "the weight must be above 0");
  });
}

void CheckMilestones(const LoveMilestoneTable& table, ContentReport& report) {
  // The count and the step test below work together: levels that rise by one from 1 and fill
  // MaxLoveLevel rows leave no level out at the top.
  report.Require(table.Count() == DefineManager::MaxLoveLevel, PlaceOf(table), "needs {} rows",
                 DefineManager::MaxLoveLevel);
  // Starts as a default row, so the first row goes through the same test as the others.
  LoveMilestone last;
  ForEachRow(table, [&](const LoveMilestone& row, ContentPlace place) {
    report.Require(row.level == last.level + 1 && row.points > last.points, place,
                   "levels must count up from 1, and milestones must rise");
    // Taken over even after a finding, so a gap is reported once: with levels 1, 2, 4, 5 and
    // rising points, only the row of level 4 fails, as 5 follows 4 again.
    last = row;
  });
}

/// A lesson trains the axis of its own number, lasts long enough for its game and has a price.
void CheckLessons(const TrainingInfoTable& table, ContentReport& report) {
  ForEachRow(table, [&](const TrainingInfo& row, ContentPlace place) {
    const ParamType axis = TrainingTypeExtensiosn::GetParamType(row.type);
    report.Require(row.paramType == axis, place, "paramType must be {}, one bit by the lesson's number",
                   axis);
    report.Require(row.totalSecs > 0 && row.requiredCoin > 0, place,
                   "totalSecs and requiredCoin must be above 0");
    // This lesson has a game to fit into its time, so a totalSecs above 0 is not enough for it.
    if (row.type == TrainingType::BlackWhite)
      report.Require(row.totalSecs >= ShortestBoardGameLessonSecs, place,
                     "the board game needs a totalSecs of at least {}", ShortestBoardGameLessonSecs);
  });
}

void CheckRanks(const DefineManager& defines, ContentReport& report) {
  // Ranks count from 1, and the highest one needs a row as well.
  for (int rank = 1; rank <= DefineManager::MaxQorvRank; ++rank)
    RequireRows(defines.rankCondTable, {rank}, report);
  const auto coversPhases = [](const std::vector<int>& values) {
    // The size must be tested first, since std::ranges::min may not be given an empty list. With
    // four phases, {3, 4, 5} fails by its size and {3, 4, 5, 0} by its zero.
    return values.size() == DefineManager::MAX_PHASE && std::ranges::min(values) > 0;
  };
  ForEachRow(defines.rankCondTable, [&](const RankCond& row, ContentPlace place) {
    // CheckDiets returns without a finding when requireSize of rank 2 has the wrong length, so
    // this is where that mistake shows.
    report.Require(coversPhases(row.requireGuage) && coversPhases(row.requireSize), place,
                   "needs four gauges and four sizes, all above 0");
    report.Require(row.totalChara > 0, place, "totalChara must be above 0");
  });
  RequireRowForEachName(defines.unlockTable, report);
  RequireRowForEachName(defines.trainingTable, report);
  CheckLessons(defines.trainingTable, report);
}

// Checks a card whose ranks and rewards have tables of their own. `start` is the rank that must
// have a row, and `length` is the exact number of reward rows for each rank that is listed.
void CheckCard(const DefineManager& defines, const auto& ranks, const DailyBonusRewardTable& cells,
               DailyBonusRank start, size_t length, ContentReport& report) {
  RequireRows(ranks, {start}, report);
  ForEachRow(ranks, [&](const DailyBonusRankInfo& row, ContentPlace place) {
    // The number must match exactly: with a length of 8, nine rows fail as seven do.
    // CheckScheduledCard is looser and accepts spare rewards.
    report.Require(cells.FindAll(row.rankType).size() == length, place, "{} needs {} rows in {}",
                   row.rankType, length, cells.source.file);
  });
  // Goes over the whole reward table, so it also tests the rewards of a rank that has no row in
  // `ranks`.
  ForEachRow(cells, [&](const DailyBonusReward& row, ContentPlace place) {
    report.Require(defines.rewardTable.Find(row.rewardType, row.rewardId), place,
                   "a card's reward needs a row of its own in {}", defines.rewardTable.source.file);
  });
}

void CheckScheduledCard(const DefineManager& defines, const DailyBonusInfo& card, ContentPlace place,
                        ContentReport& report) {
  report.Require(!card.bonusRankTypes.empty(), place, "a card needs a rank");
  for (const DailyBonusRank rank : card.bonusRankTypes) {
    // requiredSizes is indexed by the rank's number and not by its place in bonusRankTypes: a card
    // whose only rank has the number 2 still needs three entries. The test also guards the index
    // used further down.
    if (!report.Require(ToInt(rank) < std::ssize(card.requiredSizes), place,
                        "requiredSizes has no entry for {}", rank))
      continue;
    const auto cells = defines.dailyBonusRewardInfoTable.Where(
        [&](const auto& row) { return row.dailyBonusId == card.dailyBonusId && row.rankType == rank; });
    // Eight cells and three laps need 24 rewards for the rank. The widening to 64 bits comes
    // before the multiplication, so large numbers in the table cannot overflow it.
    report.Require(std::ssize(cells) >= int64_t{card.stampCellCount} * card.requiredSizes[ToInt(rank)], place,
                   "{} needs a reward for every cell of every lap", rank);
  }
}

// The gem pack runs thirty days: a lap of ten stamps at each of its three ranks.
void CheckGemPackCard(const DailyBonusRankTable& ranks, ContentReport& report) {
  using enum DailyBonusRank;
  RequireRows(ranks, {Platinum, Diamond, Black}, report);
  ForEachRow(ranks, [&](const DailyBonusRankInfo& row, ContentPlace place) {
    // RequireRows asks for the three ranks, and this refuses a row of any other rank.
    report.Require(row.rankType == Platinum || row.rankType == Diamond || row.rankType == Black, place,
                   "the gem pack's card runs from Platinum to Black, not {}", row.rankType);
    // Black may have another requiredSize, since the pack's last rank need not lead on to a next
    // one.
    report.Require(row.rankType == Black || row.requiredSize == 1, place,
                   "{} lasts one lap of the thirty days", row.rankType);
  });
}

// Whether the seasonal card runs is read from its start; a start that is no date would never run it.
void CheckSeasonalCard(const SummerBonusRankTable& ranks, ContentReport& report) {
  ForEachRow(ranks, [&](const SummerBonusRankInfo& row, ContentPlace place) {
    const std::optional<DateTime> start = ParseLocalDate(row.startDateStr);
    report.Require(start.has_value(), place, "startDateStr must be a date, not '{}'", row.startDateStr);
    // A blank end means that the season stays open, and as the latest possible date it passes both
    // tests below.
    const std::optional<DateTime> end =
        IsBlank(row.endDateStr) ? std::optional(DateTime::Max()) : ParseLocalDate(row.endDateStr);
    report.Require(end.has_value(), place, "endDateStr must be blank or a date, not '{}'", row.endDateStr);
    // Compared only when both dates could be read, so a bad date is not reported a second time as
    // a wrong order. A season may start and end on the same date.
    if (start && end) report.Require(*start <= *end, place, "the season ends before it starts");
  });
}

void CheckCards(const DefineManager& defines, ContentReport& report) {
  using enum DailyBonusRank;
  CheckGemPackCard(defines.iapGemBonusRankTable, report);
  CheckSeasonalCard(defines.summerBonusRankTable, report);
  // The last number is the count of reward rows that each rank must have. For the gem pack it is
  // the ten stamps of a lap, so its three ranks make up the thirty days.
  CheckCard(defines, defines.dailyBonusRankTable, defines.dailyBonusRewardTable, Normal, 8, report);
  CheckCard(defines, defines.summerBonusRankTable, defines.summerBonusRewardTable, Normal, 8, report);
  CheckCard(defines, defines.iapGemBonusRankTable, defines.iapGemBonusRewardTable, Platinum, 10, report);
  CheckCard(defines, defines.twoTDaysBonusRankTable, defines.twoTDaysBonusRewardTable, Normal, 10, report);
  // The list holds pointers because a list of the tables themselves would copy them.
  for (const DailyBonusRankTable* ladder : {&defines.dailyBonusRankTable, &defines.iapGemBonusRankTable}) {
    // On these two ladders the rank that follows a row's own rank must have a row too, or a
    // rank-up would find nothing to go to.
    for (const DailyBonusRankInfo& row : *ladder) RequireRows(*ladder, {Next(row.rankType)}, report);
  }
  ForEachRow(defines.dailyBonusInfoTable,
             [&](const auto& card, ContentPlace place) { CheckScheduledCard(defines, card, place, report); });
}

void CheckDailyLineup(const DailyShopItemLineupTable& lineup, ContentReport& report) {
  std::set<int> gifts;
  ForEachRow(lineup, [&](const DailyShopItemLineup& row, ContentPlace place) {
    report.Require(row.number != DailyShopItemLineup::CakeNumber, place, "the number {} is the cake's",
                   row.number);
    // Gifts are counted by id and only with a weight above 0: three rows for one gift count once,
    // and a gift with weight 0 not at all.
    if (row.rewardType == RewardType::CharaGift && row.weight > 0) gifts.insert(row.rewardId);
  });
  report.Require(gifts.size() >= 3, PlaceOf(lineup), "needs three different gifts with a weight above 0");
}

void CheckShelves(const ShopItemTable& shop, ContentReport& report) {
  for (const auto& [name, item] : EnumEntries<ItemType>) {
    // Find gives one row for the item, and only that row is judged. A correct row further down
    // does not make up for a wrong first one.
    const ShopItem* row = shop.Find(item);
    const bool sellsIt = row && row->priceType == PriceType::Gem && row->rewardType == RewardType::Item &&
                         row->rewardId == ToInt(item);
    report.Require(sellsIt, PlaceOf(shop), "the first row of {} must sell that item for gems", name);
  }
  for (const Upgrade& upgrade : Upgrades) {
    // Levels run from 0 to levels - 1, so an upgrade with three levels needs rows for 0, 1 and 2.
    for (int level = 0; level < upgrade.levels; ++level) {
      const ShopItem* row = shop.Find(upgrade.kind, level);
      const bool hasEffect = row && row->rewardType == RewardType::Passive &&
                             row->rewardId == upgrade.passiveId && row->value > 0;
      // Without a row there is no line to point at, so the finding then names the table.
      report.Require(hasEffect, row ? PlaceOf(shop, *row) : PlaceOf(shop),
                     "{} level {} needs a row that grants Passive {}", upgrade.kind, level,
                     upgrade.passiveId);
    }
  }
  // The shop sells the first row of a kind and level, so a second one could never be bought.
  std::set<std::pair<ShopItemType, int>> levels;
  ForEachRow(shop, [&](const ShopItem& row, ContentPlace place) {
    const bool isUpgrade =
        std::ranges::any_of(Upgrades, [&](const Upgrade& u) { return u.kind == row.itemType; });
    // Only the kinds in Upgrades must have one row for each level; rows of other kinds may share a
    // kind and a level.
    if (isUpgrade)
      report.Require(levels.emplace(row.itemType, row.levelNumber).second, place,
                     "{} level {} has a row already", row.itemType, row.levelNumber);
  });
}

// The shop's pages have a place for each of these ids, made for a row that `fits`.
void RequireShopRows(const auto& shop, std::initializer_list<int> ids, std::string_view meaning, auto fits,
                     ContentReport& report) {
  // Reports the ids that have no row. The loop below skips those, so a missing id gives one
  // finding and not two.
  RequireRows(shop, ids, report);
  for (const int id : ids) {
    if (const auto* row = shop.Find(id))
      report.Require(fits(*row), PlaceOf(shop, *row), "shop id {} is kept for {}", id, meaning);
  }
}

// Makes a test to pass as `fits`. The type is copied into it, so it can be used after this
// function has returned.
auto Sells(RewardType type) {
  return [type](const ShopItem& row) { return row.rewardType == type; };
}

void CheckFixedShopRows(const DefineManager& defines, ContentReport& report) {
  const auto isAd = [](const ShopItem& row) { return row.priceType == PriceType::Ads; };
  // For these packs the number of the kind is the shop id itself: row 200 must have the kind whose
  // number is 200.
  const auto isNumberedByKind = [](const ShopItem& row) { return ToInt(row.itemType) == row.shopId; };
  const auto isMonthly = [](const ShopItem& row) { return row.itemType == ShopItemType::Day30Pack; };
  const ShopItemTable& shop = defines.shopItemTable;
  // The two lists on this line and the next may not overlap, as a row grants only one type of
  // reward. Id 5 is in neither, so nothing is asked of it here.
  RequireShopRows(shop, {0, 1, 7}, "a boost", Sells(RewardType::Buf), report);
  RequireShopRows(shop, {2, 3, 4, 6, 8, 9, 10, 11, 12, 13}, "an item", Sells(RewardType::Item), report);
  RequireShopRows(shop, {200, 201, 202}, "the daily pack of that number", isNumberedByKind, report);
  // These rows are known by how they are paid for, so their reward may change freely.
  RequireShopRows(shop, {203, 204, 206}, "an ad's reward", isAd, report);
  RequireShopRows(shop, {230, 231, 232}, "coins", Sells(RewardType::Coin), report);

  const IAPShopItemTable& paid = defines.iapShopItemTable;
  RequireShopRows(paid, {213}, "the pack that removes ads", isNumberedByKind, report);
  RequireShopRows(paid, {220, 221, 222, 223, 224, 225, 311, 312, 313, 314, 315, 316}, "gems",
                  Sells(RewardType::Gem), report);
  RequireShopRows(paid, {322}, "the 30-day pack", isMonthly, report);
  // Goes beyond the fixed ids: any row added to this table must be priced in money.
  ForEachRow(paid, [&](const ShopItem& row, ContentPlace place) {
    report.Require(row.isPay(), place, "a paid row is priced in Money");
  });
}

void CheckFixedIds(const DefineManager& defines, ContentReport& report) {
  CheckFixedShopRows(defines, report);
  RequireRows(defines.fortune.fortuneTable,
              {FortuneInfo::BonusSetId, FortuneInfo::StandardSetId, FortuneInfo::HodgepodgeSetId}, report);
  // Each of these sets off code that was written for one particular pack or event.
  const auto checkPack = [&](const ShopItem& row, ContentPlace place) {
    // Reads as "if this is shop id 317, the furniture must exist"; rows with other ids pass at
    // once. The tests of this form below work the same way, and none of them asks that the row
    // itself be there.
    report.Require(row.shopId != 317 || defines.furniture.GetInfo(3721), place,
                   "shop id 317 is kept for the pack with furniture 3721 to 3723");
    report.Require(row.shopId != 323 || defines.profileIconTable.Contains(1002), place,
                   "shop id 323 is kept for the pack with profile icon 1002");
  };
  // The same test runs over both shop tables, so it holds wherever the pack is sold.
  ForEachRow(defines.shopItemTable, checkPack);
  ForEachRow(defines.iapShopItemTable, checkPack);
  ForEachRow(defines.eventTable, [&](const QorvEventInfo& row, ContentPlace place) {
    report.Require(row.eventId != 17 || !row.hasShop, place, "event 17 is kept for one without a shop");
    report.Require(row.eventId != 22 || row.hasSugoroku, place, "event 22 is kept for the board game");
  });
}

/// Prizes that the player never owns, so that a set holding one never runs dry.
bool CanRepeat(RewardType type) {
  using enum RewardType;
  // A type that is not named here counts as won only once, so a new repeatable reward must be
  // added or sets that rely on it will be reported.
  return type == Coin || type == Gem || type == Item || type == Buf || type == CharaGift || type == Passive ||
         type == FortuneTicket;
}

void CheckFortunes(const FortuneDefines& fortune, ContentReport& report) {
  ForEachRow(fortune.fortuneTable, [&](const FortuneInfo& row, ContentPlace place) {
    // The weights are read by the number of the rarity, so their order matters as well as their
    // count.
    report.Require(row.weights.size() == RarityCount, place,
                   "needs one weight for each of the four rarities");
    const auto prizes =
        fortune.fortuneContentTable.WhereEqual(&FortuneContent::fortuneSetId, row.fortuneSetId);
    // An empty set is not skipped: it goes on to fail the tests for a repeatable prize and for
    // twelve prizes too.
    report.Require(!prizes.empty(), place, "the set has no prizes");
    std::set<Rarity> rarities;
    for (const FortuneContent* prize : prizes) rarities.insert(prize->rarityType);
    // Goes over the rarities found and not over the prizes, so a missing weight is reported once
    // however many prizes share it.
    for (const Rarity rarity : rarities) {
      const auto slot = static_cast<size_t>(ToInt(rarity));
      // With weights 70, 25, 5, 0 a prize whose rarity has the number 3 could never come up, which
      // is reported. A rarity without a weight passes here, which keeps the index in range; the
      // wrong number of weights or the lack of a slip is reported by other tests.
      report.Require(slot >= row.weights.size() || row.weights[slot] > 0, place,
                     "the weight of {} must be above 0, since the set has prizes of it", rarity);
    }
    report.Require(
        std::ranges::any_of(prizes, [](const auto* prize) { return CanRepeat(prize->rewardType); }), place,
        "needs a prize that can be won again, or a set that is all won cannot be drawn");
    // Both halves are needed: twelve prizes over three rarities fail, and so do four prizes of
    // four rarities.
    report.Require(prizes.size() >= 12 && rarities.size() == RarityCount, place,
                   "needs at least twelve prizes over all four rarities");
    // Gifts are among the prizes that can repeat, so a set of nothing but gifts can still meet the
    // test for a repeatable prize.
    if (row.fortuneSetId == FortuneInfo::StandardSetId) {
      report.Require(
          std::ranges::all_of(prizes,
                              [](const auto* prize) { return prize->rewardType == RewardType::CharaGift; }),
          place, "the gift tutorial draws from it, so it may give only gifts");
    }
  });
  // Starts from the prizes and not from the sets, so prizes of a set that the fortune table lacks
  // are tested too. None is refused even if a slip has it.
  ForEachRow(fortune.fortuneContentTable, [&](const FortuneContent& row, ContentPlace place) {
    const auto slips = fortune.fortuneRarityTable.WhereEqual(&FortuneRarityInfo::rarity, row.rarityType);
    report.Require(row.rarityType != Rarity::None && !slips.empty(), place,
                   "no fortune slip has the rarity {}", row.rarityType);
  });
}

}  // namespace

void CheckFortuneLooks(const FortuneDefines& fortune, const LocalizationManager& texts,
                       ContentReport& report) {
  int themed = 0;
  ForEachRow(fortune.fortuneTable, [&](const FortuneInfo& row, ContentPlace place) {
    // The bonus set needs no look at all and does not count as a themed set.
    if (row.fortuneSetId == FortuneInfo::BonusSetId) return;
    report.Require(static_cast<bool>(row.banner), place, "set {} needs a banner", row.fortuneSetId);
    // An event's set wears its event's banner; the others have a look of their own.
    if (row.eventId != -1) return;
    report.Require(static_cast<bool>(row.footerRibbon), place, "set {} needs a footer ribbon",
                   row.fortuneSetId);
    // The key is looked up among the texts, which lets each language have its own title picture.
    report.Require(!row.titleSpriteKey.empty() && texts.ContainsKey(row.titleSpriteKey), place,
                   "set {} needs a title picture in each language", row.fortuneSetId);
    const bool isPaid = row.priceType == PriceType::Coin || row.priceType == PriceType::Gem;
    // Only sets that got past the returns above arrive here, so an event's set never counts as
    // themed, even when it costs coins or gems.
    if (isPaid && row.fortuneSetId != FortuneInfo::StandardSetId &&
        row.fortuneSetId != FortuneInfo::HodgepodgeSetId)
      ++themed;
  });
  report.Require(themed >= 3, PlaceOf(fortune.fortuneTable),
                 "needs three themed sets for coins or gems besides sets 0 and 23, not {}", themed);
}

namespace {

void CheckScheduledCardLengths(const DefineManager& defines, ContentReport& report) {
  ForEachRow(defines.dailyBonusInfoTable, [&](const DailyBonusInfo& card, ContentPlace place) {
    const int cells = card.stampCellCount;
    report.Require(cells == 7 || cells == 8 || cells == 10, place, "a card has 7, 8 or 10 cells, not {}",
                   cells);
    // A rank-up goes to the next rank in order, so the card's ranks follow one another with none left out;
    // and laps count on across ranks, so each rank needs rewards for every lap until it is left.
    const std::vector<DailyBonusRank>& ranks = card.bonusRankTypes;
    // Written as i + 1 < size because size - 1 would wrap round to a huge number for a card
    // without ranks.
    for (size_t i = 0; i + 1 < ranks.size(); ++i) {
      report.Require(Next(ranks[i]) == ranks[i + 1], place, "after the rank {} a card rises to {}, not {}",
                     ranks[i], Next(ranks[i]), ranks[i + 1]);
    }
    for (const DailyBonusRank rank : ranks) {
      const auto at = static_cast<size_t>(ToInt(rank));
      // A rank beyond the end of requiredSizes counts as no laps and is skipped, since
      // CheckScheduledCard has a finding of its own for it.
      const int laps = at < card.requiredSizes.size() ? card.requiredSizes[at] : 0;
      if (laps <= 0) continue;
      // Rows, not rewards: a card's candy names its event only when it is granted.
      const auto rewards = std::ranges::count_if(
          defines.dailyBonusRewardInfoTable.rows,
          [&](const auto& row) { return row.dailyBonusId == card.dailyBonusId && row.rankType == rank; });
      // A card of 7 cells with 2 laps at a rank needs at least 14 rows for that rank; spare rows
      // are fine.
      report.Require(rewards >= static_cast<std::ptrdiff_t>(cells) * laps, place,
                     "card {} at the rank {} needs {} rewards for its {} laps, not {}", card.dailyBonusId,
                     rank, cells * laps, laps, rewards);
    }
  });
}

}  // namespace

// A finding does not stop the run, so each pass may meet tables that an earlier one has already
// reported as broken. A new pass must therefore test pointers and sizes itself before it uses
// them.
void CheckEconomyRules(const DefineManager& defines, ContentReport& report) {
  CheckRewardRows(defines, report);
  CheckAffection(defines, report);
  CheckMilestones(defines.loveMilestoneTable, report);
  CheckRanks(defines, report);
  CheckCards(defines, report);
  CheckDailyLineup(defines.dailyShopItemLineupTable, report);
  CheckShelves(defines.shopItemTable, report);
  CheckFixedIds(defines, report);
  CheckFortunes(defines.fortune, report);
  CheckScheduledCardLengths(defines, report);
}

void CheckFortuneSchedule(const FortuneDefines& fortune, const FortuneHoldInfoTable& schedule,
                          ContentReport& report) {
  // Filled by the first loop and read by the second, so the schedule must be gone through before
  // the table.
  std::set<int> seen;
  for (const FortuneHoldInfo& row : schedule) {
    report.Require(seen.insert(row.fortuneSetId).second, {"backend/title.json"},
                   "fortuneHoldInfo lists set {} twice", row.fortuneSetId);
    // The check runs both ways: here a scheduled set must be in the table, and below a set of the
    // table must be in the schedule.
    report.Require(fortune.fortuneTable.Find(row.fortuneSetId), {"backend/title.json"},
                   "fortuneHoldInfo lists set {}, which the fortune table lacks", row.fortuneSetId);
  }
  ForEachRow(fortune.fortuneTable, [&](const FortuneInfo& row, ContentPlace place) {
    // The bonus set may do without a schedule row.
    if (row.fortuneSetId == FortuneInfo::BonusSetId) return;
    report.Require(seen.contains(row.fortuneSetId), place, "fortuneHoldInfo has no row for set {}",
                   row.fortuneSetId);
    const auto hold = std::ranges::find(schedule.rows, row.fortuneSetId, &FortuneHoldInfo::fortuneSetId);
    // A set with no row passes here, as the test above has reported it. Otherwise both sides must
    // name the same event, or both have the same value for none.
    report.Require(hold == schedule.rows.end() || hold->eventId == row.eventId, place,
                   "its fortuneHoldInfo row names another event than the set");
  });
  // The test for an empty schedule comes first because back() needs a row. Blank start and end
  // dates are what keeps the set on offer, so a standard set that is last but has an end date
  // still fails.
  const bool isStandardLast =
      !schedule.rows.empty() && schedule.rows.back().fortuneSetId == FortuneInfo::StandardSetId &&
      IsBlank(schedule.rows.back().startDateStr) && IsBlank(schedule.rows.back().endDateStr);
  report.Require(isStandardLast, {"backend/title.json"},
                 "fortuneHoldInfo must end with set 0, on offer for good");
}
