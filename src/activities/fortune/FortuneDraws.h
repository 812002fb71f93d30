#pragma once

#include "activities/fortune/Fortune.h"
#include "core/save/SaveJournal.h"

class SaveManager;

/// How the draws of a set are paid for, and what a draw changes in the saves. No draw costs real money.
namespace FortuneDraws {

enum class Payment { Free, EventTickets, Tickets, Coins, Gems, CoinsAndGems, Short, Unpayable };

struct Plan {
  Payment payment = Payment::Short;
  int draws = 1;
  /// For `CoinsAndGems`: the gems that stand in for the missing coins.
  int topUpGems = 0;
};

/// The event tickets that the set may spend: those of its event, while that event is the one held.
int UsableEventTickets(const Fortune& fortune, const ItemData& item);
/// The free first draw of the standard set, whatever else was asked.
bool IsFirstTimeFree(const Fortune& fortune, const FlagData& flags);

/// How `draws` draws would be paid now. A coin set that the coins do not cover comes out `Short` with the
/// gems that would make up the difference.
Plan PlanPayment(const Fortune& fortune, bool useTicket, int draws, SaveManager& save);
/// Gems for the coins that `price` lacks, rounded up.
int TopUpGems(int price, int coins);

/// What a payment took, so that the price of draws the set could not give goes back.
struct Receipt {
  int coins = 0, gems = 0;
  /// Of `gems`, those that were bought.
  int paidGems = 0;
  int tickets = 0, eventTickets = 0;
  bool usedFreeDraw = false;
};

/// Takes the price of all the planned draws, before any is made, so that no prize can pay for its own
/// draw.
Receipt Pay(const Fortune& fortune, const Plan& plan, SaveManager& save);
/// Hands back what the draws that were not made cost, when the set ran out before the last; returns
/// what the draws made cost in the end.
Receipt Refund(const Fortune& fortune, const Plan& plan, const Receipt& taken, int drawsMade,
               SaveManager& save);

/// Up to `draws` draws, each counted, granted and followed by a fresh look at what is left; stops early
/// when the set runs out.
std::vector<FortuneSampleResult> Draw(Fortune& fortune, int draws, SaveManager& save);
/// The free extra prize of a seven-draw, granted; none when the bonus set has nothing left.
std::optional<FortuneSampleResult> DrawBonus(Fortune& bonus, SaveManager& save);

/// The files that a draw's grants, counters and price change, as they are before it; they are saved as one.
/// When the disk refuses, the draw is undone, price and prizes alike.
SaveJournal::Snapshot BeforeDraw(SaveManager& save);

}  // namespace FortuneDraws
