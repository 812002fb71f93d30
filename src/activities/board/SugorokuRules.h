#pragma once

#include <optional>
#include <vector>

#include "core/tables/Reward.h"
#include "core/tables/Sugoroku.h"

class ItemData;
struct SugorokuData;

/// The board game's rules, over plain rows and the save's record of a turn.
namespace SugorokuRules {

/// Balloons are the candies of this event; the counters and the squares that take them away know only it.
inline constexpr int BalloonEventId = 22;
/// What the chance to multiply a landing reward costs.
inline constexpr int ChanceGemPrice = 10;
inline constexpr int NoAmount = -1;

/// The amount that a square's bounds give, or NoAmount: one or both bounds -1 mean "the other one" or
/// "anything from 1 to 9999", 0 means nothing.
int GetRewardValue(int min, int max);
/// A random square gives a reward of its type whose id is drawn from the `rowsOfType` rows of that type,
/// leaving out ids 2 and 4. Nothing for the start square, for a type without rows, or for no amount.
std::optional<QorvReward> PickReward(const SugorokuBoardInfo& row, int rowsOfType);
/// As above, with the reward table's rows.
std::optional<QorvReward> PickReward(const SugorokuBoardInfo& row);

/// The chance's multiplier: a random whole number within the bounds, -1 leaving that bound to the other one
/// and two of them to 1..10. Bounds that make no sense, and a multiplier below 2, double.
int ChanceMultiplier(int min, int max);

/// What the board's three counters show.
struct Counters {
  int balloons = 0;
  int diceCards = 0;
};
/// A granted reward moves the balloon counter when it is this event's candy, the dice-card counter when it
/// is the held event's dice card, and neither otherwise.
void Count(const QorvReward& reward, int heldEventId, Counters& counters);
/// What a square that loses balloons takes: its amount, but never more than is held.
int LostAmount(int amount, int held);

/// A board is played only when each of its squares has a row.
bool IsBoardPlayable(int squareCount, const std::vector<const SugorokuBoardInfo*>& rows);

/// Where a turn stands in the save.
struct Turn {
  int face = 0;
  int departure = 0;
  int square = 0;
  /// Steps still to take from `square`.
  int stepsLeft = 0;
};
/// The running turn, when the save holds a whole one for a board of that many squares.
std::optional<Turn> RecordedTurn(const SugorokuData& data, bool isWorking, int squareCount);
/// What a turn cost: `TurnPayment::None` for a developer's turn.
struct Payment {
  int kind = 0;
  int amount = 0;
  /// Of a gem payment, the paid gems.
  int payGems = 0;
  /// Of a dice-card payment, the event whose cards they were.
  int eventId = 0;
};
/// Takes a turn's price from the items, in memory: dice cards of that event, or gems, paid ones first.
Payment PayByDiceCard(ItemData& items, int eventId, int price);
Payment PayByGem(ItemData& items, int price);
/// Writes the start of a turn: the face, the square it leaves from and how it was paid.
void RecordTurn(SugorokuData& data, int face, const Payment& payment = {});
/// The turn is over: no face, no departure and no payment.
void ClearTurn(SugorokuData& data);
/// A turn that will not be played: its payment goes back to the items in kind and amount, and the turn is
/// cleared, in memory. What was handed back, or nothing.
std::optional<Payment> RefundTurn(SugorokuData& data, ItemData& items);

}  // namespace SugorokuRules
