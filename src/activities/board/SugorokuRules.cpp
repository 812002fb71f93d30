/*
 * Works out what a board square pays, takes or multiplies, and keeps the record of a turn together
 * with its price. A square's bounds go through GetRewardValue into PickReward, whose result the
 * caller grants and passes to Count. A turn goes from one of the Pay functions to RecordTurn and
 * ends in ClearTurn, or in RefundTurn when it cannot be played; RecordedTurn rebuilds the steps
 * left from the saved face and squares. The data handed in is changed in memory, and saving it is
 * up to the caller.
 */
#include "activities/board/SugorokuRules.h"

#include "core/defines/DefineManager.h"
#include "core/save/data/ItemData.h"
#include "core/save/data/SugorokuData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace SugorokuRules {

// Range leaves out its upper end, hence the 10000 and the + 1. Bounds in the wrong order are
// swapped, so (5, 3) gives 3, 4 or 5. A single 0 beside another bound, as in (0, 5) or (5, 0),
// gives NoAmount.
int GetRewardValue(int min, int max) {
  if (min == 0 && max == 0) return NoAmount;
  if (min == -1) {
    if (max == -1) return Random::Range(1, 10000);
    return max >= 1 ? max : NoAmount;
  }
  if (min >= 1) {
    if (max == -1) return min;
    if (max >= 1) return Random::Range(std::min(min, max), std::max(min, max) + 1);
  }
  return NoAmount;
}

std::optional<QorvReward> PickReward(const SugorokuBoardInfo& row, int rowsOfType) {
  int id = row.rewardId;
  switch (row.squareType) {
    case SquareType::Start:
      Log::Warning("スタートマスには通常の通過報酬はない");
      return std::nullopt;
    case SquareType::GetRandom: {
      // Ids 2 and 4 are never drawn.
      std::vector<int> ids;
      // The loop index is itself the reward id: 6 rows leave 0, 1, 3 and 5 to draw from, and the
      // row's own rewardId is not used.
      for (int i = 0; i < rowsOfType; ++i)
        if (i != 2 && i != 4) ids.push_back(i);
      if (ids.empty()) {
        Log::Error("適切なrewardInfoを発見できてない！");
        return std::nullopt;
      }
      id = Random::Pick(ids);
      break;
    }
    case SquareType::Get:
    case SquareType::Lost:
      break;
  }
  const int amount = GetRewardValue(row.rewardMinValue, row.rewardMaxValue);
  if (amount < 0) {
    Log::Error("rewardValueがマイナスになっている");
    return std::nullopt;
  }
  return QorvReward(row.rewardType, id, amount);
}

std::optional<QorvReward> PickReward(const SugorokuBoardInfo& row) {
  const int rows = row.squareType == SquareType::GetRandom
                       ? static_cast<int>(Defines().rewardTable.FindByRewardType(row.rewardType).size())
                       : 0;
  return PickReward(row, rows);
}

int ChanceMultiplier(int min, int max) {
  Log::Info("MinとMaxの値に基づいて計算を行う");
  int multiplier = 2;
  if (min < 0 && max < 0) {
    // The draw covers 1 to 10, and the check at the end turns a 1 into 2, so 2 has two chances in
    // ten and 3 to 10 have one each.
    multiplier = Random::Range(1, 11);
  } else if (min < 0) {
    multiplier = max;
  } else if (max < 0) {
    multiplier = min;
  } else if (min > 0 && max > 0) {
    Log::Info("min {} max {}", min, max);
    multiplier = Random::Range(std::min(min, max), std::max(min, max) + 1);
  } else {
    Log::Error("無効な引数です: {} {}", min, max);
  }
  if (multiplier <= 1) {
    Log::Info("値が不正なので、強制的に2倍にします");
    multiplier = 2;
  }
  return multiplier;
}

void Count(const QorvReward& reward, int heldEventId, Counters& counters) {
  if (reward.rewardType() == RewardType::DiceCard && reward.rewardId == heldEventId) {
    counters.diceCards += reward.value;
  } else if (reward.rewardType() == RewardType::Candy && reward.rewardId == BalloonEventId) {
    counters.balloons += reward.value;
  }
}

// With 5 to take and 3 held, 3 go. Raising a negative holding to 0 keeps clamp's upper bound from
// falling below its lower one, which would be undefined behaviour.
int LostAmount(int amount, int held) {
  return std::clamp(amount, 0, std::max(held, 0));
}

bool IsBoardPlayable(int squareCount, const std::vector<const SugorokuBoardInfo*>& rows) {
  if (squareCount > 0 && std::ssize(rows) == squareCount) return true;
  Log::Error("ボード情報の数とマス目の数が一致しないため処理を中止する ({} / {})", rows.size(), squareCount);
  return false;
}

std::optional<Turn> RecordedTurn(const SugorokuData& data, bool isWorking, int squareCount) {
  if (!isWorking) return std::nullopt;
  const int face = data.currentDiceFaceNum, departure = data.indexOfDepartureSquare;
  const int square = data.indexOfCurrentStandSquare;
  const auto onBoard = [&](int index) { return index >= 0 && index < squareCount; };
  if (face < 1 || face > 6 || !onBoard(departure) || !onBoard(square)) {
    Log::Error("a turn was recorded without its face or squares ({}, {}, {}); it is dropped", face, departure,
               square);
    return std::nullopt;
  }
  // Adding squareCount before the remainder covers a piece that has gone past the end of the
  // board: on 20 squares, from 18 to 1 is (1 - 18 + 20) % 20 = 3 taken, so a face of 5 leaves 2
  // steps. With 0 steps left it is still a turn, whose landing is to come.
  const int taken = (square - departure + squareCount) % squareCount;
  if (taken > face) {
    Log::Error("a turn of {} has gone {} squares; it is dropped", face, taken);
    return std::nullopt;
  }
  return Turn{face, departure, square, face - taken};
}

Payment PayByDiceCard(ItemData& items, int eventId, int price) {
  items.ComsumeDiceCard(eventId, price);
  return {TurnPayment::DiceCard, price, 0, eventId};
}

Payment PayByGem(ItemData& items, int price) {
  // The paid part of the price is measured as the drop in paygem(), so this read has to come
  // before ConsumeGem. RefundTurn hands back the same split.
  const int payGemsBefore = items.paygem();
  items.ConsumeGem(price);
  return {TurnPayment::Gem, price, payGemsBefore - items.paygem(), 0};
}

void RecordTurn(SugorokuData& data, int face, const Payment& payment) {
  data.SetCurrentDiceFaceNum(face);
  // The departure is copied from the square stood on, so the record must be written before the
  // piece moves.
  data.SetDepartureSquareIndex(data.indexOfCurrentStandSquare);
  data.paymentKind = payment.kind;
  data.paidAmount = payment.amount;
  data.paidPayGem = payment.payGems;
  data.paidEventId = payment.eventId;
}

void ClearTurn(SugorokuData& data) {
  data.ClearRecordedDiceFaceNum();
  data.ClearRecordedDepartureSquareIndex();
  data.paymentKind = TurnPayment::None;
  data.paidAmount = data.paidPayGem = data.paidEventId = 0;
}

std::optional<Payment> RefundTurn(SugorokuData& data, ItemData& items) {
  const Payment paid{data.paymentKind, std::max(data.paidAmount, 0), data.paidPayGem, data.paidEventId};
  // Once the piece has left its square, the passes on the way may have paid and been saved: the turn has
  // had its rewards, and its price stays spent.
  const int departure = data.indexOfDepartureSquare, square = data.indexOfCurrentStandSquare;
  // The payment and both squares are copied out first because this wipes them. A second call then
  // finds no payment and hands back nothing.
  ClearTurn(data);
  if (square != departure && paid.kind != TurnPayment::None) {
    Log::Error(
        "a turn of kind {} ended on the way ({} -> {}); it keeps what it paid out and is not handed back",
        paid.kind, departure, square);
    return std::nullopt;
  }
  switch (paid.kind) {
    case TurnPayment::DiceCard:
      items.AddDiceCard(paid.eventId, paid.amount);
      break;
    case TurnPayment::Gem:
      items.ReturnGem(paid.amount, paid.payGems);
      break;
    default:
      // Saves from before payments were kept, and developer turns, cost nothing that can be told.
      return std::nullopt;
  }
  Log::Info("a turn that could not be played was handed back: {} of kind {}", paid.amount, paid.kind);
  return paid;
}

}  // namespace SugorokuRules
