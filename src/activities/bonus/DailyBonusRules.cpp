/*
 * Decides which stamp cards are due, turns the saved progress into a CardView, and moves that
 * progress on when the card is stamped. Prepare must run before Stamp: it repairs or creates the
 * saved entries and fixes the rewards and ranks that Stamp then reads from the view. The cells are
 * still picked by the index in the record, so the record must not change between the two calls.
 * Everything is changed in the objects passed in, and saving is left to the caller, who takes
 * BeforeStamp's snapshot first.
 */
#include "activities/bonus/DailyBonusRules.h"

#include <algorithm>
#include <cctype>

#include "core/defines/DefineManager.h"
#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"

namespace DailyBonusRules {
namespace {

// A missing row throws instead of giving a default, so a gap in the rank tables stops the card
// before it is shown, as Prepare looks up both ranks.
const DailyBonusRankInfo& RowOf(const auto& table, DailyBonusRank rank) {
  const auto* row = table.Find(rank);
  if (!row) throw std::out_of_range(fmt::format("a stamp card has no rank {}", rank));
  return *row;
}

// Valid indices run from 0 to size - 1; an empty reward list throws for every index.
const QorvReward& CellOf(const std::vector<QorvReward>& rewards, int index) {
  if (index < 0 || index >= std::ssize(rewards))
    throw std::out_of_range(fmt::format("a stamp card has no cell {}", index));
  return rewards[index];
}

// The rank's numeric value is the position in the list. Ranks beyond the end give the fallback, so
// each caller chooses what a missing entry means: 0 for no laps on offer, -1 for no rise.
template <class T>
T At(const std::vector<T>& list, DailyBonusRank rank, T fallback) {
  const auto i = static_cast<size_t>(ToInt(rank));
  return i < list.size() ? list[i] : fallback;
}

struct Scheduled {
  int laps = 0, lapsToNext = 0, index = 0;
  DailyBonusRank rank{};
};

// Missing entries are read as the card's starting state, with the first rank and its laps to go.
// Nothing is written, so merely checking whether a card is offered leaves the save unchanged.
Scheduled ReadScheduled(const DailyBonusData& data, const DailyBonusInfo& info) {
  const DailyBonusRank first = info.bonusRankTypes.empty() ? DailyBonusRank::Normal : info.bonusRankTypes[0];
  const int firstLaps = info.requiredSizes.empty() ? 0 : info.requiredSizes[0];
  const int id = info.dailyBonusId;
  return {data.dailyBonusLaps.Get(id, 0), data.dailyBonusNextRankRequiredLaps.Get(id, firstLaps),
          data.dailyBonusCurrentIndex.Get(id, 0), data.dailyBonusCurrentRanks.Get(id, first)};
}

bool IsScheduledOffered(const DailyBonusData& data, const DailyBonusInfo& info, int heldEventId) {
  // An event's card needs that very event to be held; -1 means that none is.
  if (info.IsEventBonus() && (heldEventId == -1 || heldEventId != info.eventId)) return false;
  const Scheduled card = ReadScheduled(data, info);
  // With 3 laps required, a card with 2 laps done is offered and one with 3 is not. A rank without
  // an entry, or with -1, is never offered, as laps start at 0.
  return card.laps < At(info.requiredSizes, card.rank, 0);
}

const DailyBonusInfo& InfoOf(const DefineManager& defines, int bonusId) {
  const DailyBonusInfo* info = defines.dailyBonusInfoTable.Find(bonusId);
  if (!info) throw std::out_of_range(fmt::format("no stamp card {}", bonusId));
  return *info;
}

// One row, stored under Normal, holds the pictures for four ranks. For other ranks, or without
// that row, the empty sprite tells Prepare to keep the card's usual picture.
Sprite SeasonalPicture(const DefineManager& defines, DailyBonusRank rank) {
  const SummerBonusRankInfo* season = defines.summerBonusRankTable.Find(DailyBonusRank::Normal);
  if (!season) return {};
  switch (rank) {
    case DailyBonusRank::Normal:
      return season->upgradeSpriteNormal;
    case DailyBonusRank::Bronze:
      return season->upgradeSpriteBronze;
    case DailyBonusRank::Silver:
      return season->upgradeSpriteSilver;
    case DailyBonusRank::Gold:
      return season->upgradeSpriteGold;
    default:
      return {};
  }
}

// Shared by all cards but the scheduled one, whose names and pictures come from its own info. The
// line about the next rank is hidden at Gold and Black; callers may still change the result, as
// the seasonal card does.
CardView View(Card card, const DailyBonusRankInfo& current, const DailyBonusRankInfo& next,
              std::vector<QorvReward> rewards, int index, int days) {
  return {
      .card = card,
      .rewards = std::move(rewards),
      .currentIndex = index,
      .days = days,
      .currentRank = current.rankType,
      .nextRank = next.rankType,
      .currentRankName = current.rankName,
      .nextRankName = next.rankName,
      .titleKey = current.rankName,
      .cardSprite = current.pointCardSprite,
      .hideRemaining = current.rankType == DailyBonusRank::Gold || current.rankType == DailyBonusRank::Black};
}

}  // namespace

std::string RankTitleKey(DailyBonusRank rank) {
  std::string key = fmt::format("card_rank_{}", EnumName(rank));
  // The character is taken as unsigned because tolower is undefined for negative values other than
  // EOF.
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
  return key;
}

bool IsNewDay(const DailyBonusData& data, DateTime today) {
  // Strictly later: a second visit on the same day, or a clock that has gone back, gives false.
  return today.date() > data.lastReceiveDate;
}

bool IsSeasonActive(const DefineManager& defines, bool hasServerTime, DateTime now) {
  return hasServerTime && defines.summerBonusRankTable.IsExistDailyBonus(now);
}

std::vector<DueCard> CardsOfTheDay(const DailyBonusData& data, const DefineManager& defines,
                                   bool hasServerTime, DateTime now, bool ownsGemPack, int heldEventId) {
  std::vector<DueCard> due;
  // The cards in this block depend on dates or on a bought pack, so they wait until the server's
  // time is known.
  if (hasServerTime) {
    if (IsSeasonActive(defines, hasServerTime, now)) due.push_back({Card::Seasonal});
    // The lap count reaches TwoThousandDaysLaps only with the card's last cell, which ends the
    // offer for good.
    if (defines.twoTDaysBonusRankTable.IsExistDailyBonus(now) &&
        data.numberOf2000DayLaps < TwoThousandDaysLaps)
      due.push_back({Card::TwoThousandDays});
    if (ownsGemPack) due.push_back({Card::IapGem});
    for (const DailyBonusHoldInfo& hold : defines.dailyBonusHoldInfoTable) {
      // A holding period whose card is not in the info table is passed over, so it never reaches
      // InfoOf, which would throw.
      const DailyBonusInfo* info = defines.dailyBonusInfoTable.Find(hold.dailyBonusId);
      if (info && hold.IsHeldAt(now) && IsScheduledOffered(data, *info, heldEventId))
        due.push_back({Card::Scheduled, info->dailyBonusId});
    }
  }
  // Added without conditions, so the list is never empty, and added last because its stamp starts
  // the new day.
  due.push_back({Card::Normal});
  return due;
}

CardView Prepare(DueCard due, DailyBonusData& data, const DefineManager& defines, bool isSeasonActive) {
  switch (due.card) {
    case Card::Normal: {
      const auto& current = RowOf(defines.dailyBonusRankTable, data.currentRank);
      const auto& next = RowOf(defines.dailyBonusRankTable, Next(data.currentRank));
      std::vector<QorvReward> rewards = defines.dailyBonusRewardTable.FindAllAsReward(data.currentRank);
      // The days left exclude today's stamp: with 2 laps to go and index 3, 2 * 8 - 3 - 1 = 12.
      CardView view = View(Card::Normal, current, next, std::move(rewards), data.currentIndex,
                           data.nextRankLaps * NormalCells - data.currentIndex - 1);
      if (isSeasonActive) {
        // The doubling is done in the view, and Stamp pays from the view, so the player receives
        // exactly the amount shown.
        for (QorvReward& reward : view.rewards) reward.value *= 2;
        if (const Sprite picture = SeasonalPicture(defines, data.currentRank)) view.cardSprite = picture;
      }
      return view;
    }
    case Card::Seasonal: {
      const auto& row = RowOf(defines.summerBonusRankTable, data.currentSpecialRank);
      // The same row serves as current and next rank because this card does not rise, so no days
      // are counted and the line about them is hidden.
      CardView view =
          View(Card::Seasonal, row, row, defines.summerBonusRewardTable.FindAllAsReward(row.rankType),
               data.currentSpecialIndex, 0);
      view.hideRemaining = true;
      return view;
    }
    case Card::TwoThousandDays: {
      const auto& row = RowOf(defines.twoTDaysBonusRankTable, data.current2000DayRank);
      // The whole card has 4 * 10 = 40 cells, and 39 leaves out today's. With 1 lap done and index
      // 4 that gives 39 - 4 - 10 = 25 stamps still to come.
      return View(Card::TwoThousandDays, row, row,
                  defines.twoTDaysBonusRewardTable.FindAllAsReward(row.rankType), data.current2000DayIndex,
                  39 - data.current2000DayIndex - LongCells * data.numberOf2000DayLaps);
    }
    case Card::IapGem: {
      // Must come before the row lookups below, which use the repaired rank.
      if (data.currentIapGemRank == DailyBonusRank::Normal) {
        Log::Info(
            "課金ジェムボーナスのランクがNormalからスタートされているので、Platinumからスタートするように変更"
            "します");
        data.currentIapGemRank = DailyBonusRank::Platinum;
      }
      const auto& current = RowOf(defines.iapGemBonusRankTable, data.currentIapGemRank);
      const auto& next = RowOf(defines.iapGemBonusRankTable, Next(data.currentIapGemRank));
      // Zero laps would give a negative count of days, such as 0 * 10 - 0 - 1 = -1, and would let
      // the next stamp raise the rank at once.
      if (data.nextIapGemRankLaps == 0) {
        Log::Info("課金ジェムボーナスの次のランクまでのラップ数が0なので、書き換えます");
        data.nextIapGemRankLaps = current.requiredSize;
      }
      return View(Card::IapGem, current, next,
                  defines.iapGemBonusRewardTable.FindAllAsReward(current.rankType), data.currentIapGemIndex,
                  data.nextIapGemRankLaps * LongCells - data.currentIapGemIndex - 1);
    }
    case Card::Scheduled: {
      const DailyBonusInfo& info = InfoOf(defines, due.bonusId);
      const int id = info.dailyBonusId;
      const Scheduled card = ReadScheduled(data, info);
      // Writes back what ReadScheduled found or assumed, so a card seen for the first time has
      // real entries. Stamp relies on this, as its map lookups would otherwise create default
      // values, not the card's first rank and laps.
      data.dailyBonusLaps[id] = card.laps;
      if (!data.dailyBonusReceiveDates.contains(id)) data.dailyBonusReceiveDates[id] = DateTime();
      data.dailyBonusCurrentRanks[id] = card.rank;
      data.dailyBonusNextRankRequiredLaps[id] = card.lapsToNext;
      data.dailyBonusCurrentIndex[id] = card.index;
      const std::vector<QorvReward> all = defines.dailyBonusRewardInfoTable.FindAllAsReward(id, card.rank);
      // The rewards of a rank are listed lap after lap. With 7 cells and 2 laps done, the card
      // shows entries 14 to 20; a list that ends sooner gives a shorter card.
      const int cells = info.stampCellCount, first = cells * card.laps;
      std::vector<QorvReward> shown;
      for (int i = first; i < first + cells && i < std::ssize(all); ++i) shown.push_back(all[i]);
      const DailyBonusRank next = Next(card.rank);
      // Without any listed ranks the card counts as being at its last one, so it promises no next
      // rank.
      const bool isLast = info.bonusRankTypes.empty() || info.bonusRankTypes.back() == card.rank;
      return {.card = Card::Scheduled,
              .bonusId = id,
              .rewards = std::move(shown),
              .currentIndex = card.index,
              .days = card.lapsToNext * cells - card.index - 1,
              .currentRank = card.rank,
              .nextRank = next,
              .currentRankName = std::string(EnumName(card.rank)),
              .nextRankName = std::string(EnumName(next)),
              .titleKey = RankTitleKey(card.rank),
              .cardSprite = At(info.stampCardSprites, card.rank, Sprite()),
              .hideRemaining = isLast};
    }
  }
  // Every case above returns, so only a value outside the enum gets here.
  throw std::out_of_range("no such stamp card");
}

StampOutcome Stamp(const CardView& view, DailyBonusData& data, ItemData& item, const DefineManager& defines,
                   DateTime receiveDate) {
  StampOutcome outcome;
  // Run after the cell has moved on. A requiredSize of -1 means the rank never rises; otherwise it
  // rises when the laps to go are exactly 0, and the counter is refilled from the new rank. The
  // outcome is rebuilt around its reward, so the reward must be set before this is called.
  const auto rankUp = [&](DailyBonusRank& rank, int& lapsToNext, const DailyBonusRankInfo& current,
                          const DailyBonusRankInfo& next) {
    if (current.requiredSize == -1 || lapsToNext != 0) return;
    rank = next.rankType;
    lapsToNext = next.requiredSize;
    outcome = {outcome.reward, true, false, current.rankName, next.rankName};
  };
  switch (view.card) {
    case Card::Normal: {
      // The reward is read before the index moves, and a bad index throws while the record is
      // still untouched.
      outcome.reward = CellOf(view.rewards, data.currentIndex);
      data.lastReceiveDate = receiveDate;
      // On the eighth cell the index goes from 7 to 8 and wraps to 0, which ends a lap. If one lap
      // was left to go, the counter is now 0 and rankUp below raises the rank.
      if (++data.currentIndex > NormalCells - 1) {
        data.currentIndex = 0;
        ++data.numberOfLaps;
        --data.nextRankLaps;
      }
      rankUp(data.currentRank, data.nextRankLaps, RowOf(defines.dailyBonusRankTable, view.currentRank),
             RowOf(defines.dailyBonusRankTable, view.nextRank));
      break;
    }
    // Neither this card nor the 2000-day card keeps a date of its own, so receiveDate has no
    // effect on them.
    case Card::Seasonal: {
      outcome.reward = CellOf(view.rewards, data.currentSpecialIndex);
      if (++data.currentSpecialIndex > NormalCells - 1) {
        data.currentSpecialIndex = 0;
        ++data.numberOfSpecialLaps;
        --data.nextSpecialRankLaps;
      }
      const auto& row = RowOf(defines.summerBonusRankTable, view.currentRank);
      rankUp(data.currentSpecialRank, data.nextSpecialRankLaps, row, row);
      break;
    }
    case Card::TwoThousandDays: {
      outcome.reward = CellOf(view.rewards, data.current2000DayIndex);
      if (++data.current2000DayIndex > LongCells - 1) {
        if (data.numberOf2000DayLaps == TwoThousandDaysLaps - 1) {
          // The card's last cell: the index stays past the end, and the card is never offered again.
          data.numberOf2000DayLaps = TwoThousandDaysLaps;
        } else {
          ++data.numberOf2000DayLaps;
          --data.next2000DayRankLaps;
          data.current2000DayIndex = 0;
        }
      }
      Log::Info("2000日ログボ調査：{}周目、次は{}マス目", data.numberOf2000DayLaps, data.current2000DayIndex);
      const auto& row = RowOf(defines.twoTDaysBonusRankTable, view.currentRank);
      rankUp(data.current2000DayRank, data.next2000DayRankLaps, row, row);
      break;
    }
    case Card::IapGem: {
      const auto& current = RowOf(defines.iapGemBonusRankTable, view.currentRank);
      outcome.reward = CellOf(view.rewards, data.currentIapGemIndex);
      data.lastIapGemReceiveDate = receiveDate;
      if (++data.currentIapGemIndex > LongCells - 1) {
        // At Black, or at a rank with no required laps, the first full lap ends the card. The
        // break skips rankUp, which would otherwise work on the record just reset and overwrite
        // the finished flag.
        if (current.requiredSize == -1 || current.rankType == DailyBonusRank::Black) {
          item.Reset30DaysPack(IapGemShopId);
          data.ResetIAPGemData();
          outcome.finished = true;
          break;
        }
        data.currentIapGemIndex = 0;
        ++data.numberOfIapGemLaps;
        --data.nextIapGemRankLaps;
      }
      rankUp(data.currentIapGemRank, data.nextIapGemRankLaps, current,
             RowOf(defines.iapGemBonusRankTable, view.nextRank));
      break;
    }
    case Card::Scheduled: {
      const DailyBonusInfo& info = InfoOf(defines, view.bonusId);
      const int id = info.dailyBonusId, cells = info.stampCellCount;
      // These are references into the saved maps, so the changes below go straight into the
      // record.
      int& laps = data.dailyBonusLaps[id];
      int& index = data.dailyBonusCurrentIndex[id];
      outcome.reward = CellOf(view.rewards, index);
      Log::Info("スタンプカード{}：{} {} {}", id, outcome.reward.rewardType(), outcome.reward.rewardId,
                outcome.reward.value);
      data.dailyBonusReceiveDates[id] = receiveDate;
      if (++index >= cells) {
        ++laps;
        --data.dailyBonusNextRankRequiredLaps[id];
        index = 0;
      }
      DailyBonusRank& rank = data.dailyBonusCurrentRanks[id];
      const bool isLast = info.bonusRankTypes.empty() || info.bonusRankTypes.back() == rank;
      // The list is indexed by the current rank, and the last listed rank never rises, even when
      // its laps run out.
      if (At(info.requiredSizes, rank, -1) != -1 && data.dailyBonusNextRankRequiredLaps[id] == 0 && !isLast) {
        const DailyBonusRank old = rank;
        rank = Next(rank);
        // If the list has no entry for the new rank, -1 is stored, and IsScheduledOffered no
        // longer offers the card.
        data.dailyBonusNextRankRequiredLaps[id] = At(info.requiredSizes, rank, -1);
        outcome.rankedUp = true;
        outcome.oldRankName = std::string(EnumName(old));
        outcome.newRankName = std::string(EnumName(rank));
      }
      break;
    }
  }
  return outcome;
}

// The flow calls this between BeforeStamp and the save, only for the normal card, so the renewal
// is kept or undone together with that stamp.
void StartNewDay(SaveManager& save) {
  ++save.play().mission.numberOfLoginDays;
  save.cached().dailyMission.Initialize();
  save.cached().SetDailyItem(save.flag());
  save.cached().ClearDailyData();
  save.item().ResetDailyPack();
}

SaveJournal::Snapshot BeforeStamp(SaveManager& save) {
  using enum SaveFile;
  // Whatever a stamp, its reward or StartNewDay changes must belong to a file in this list. A
  // renewal that touches another file needs it added here, or a refused save would not undo that
  // part.
  return {save, {Play, InPlay, Item, Flag, Cached}};
}

}  // namespace DailyBonusRules
