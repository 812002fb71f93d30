#pragma once

#include <algorithm>

#include "core/save/data/SavableData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

/// "inplay.dat": the room's running counters.
class InPlayData final : public SavableData {
public:
  int coin = 1000;
  int heartStamina = 40;           ///< Hearts that the room may still produce.
  int feverHeart = 0;              ///< Gold hearts towards the next fever.
  int feverStock = 0;              ///< Fevers won and not yet played.
  DateTime hasRewardReceivedTime;  ///< The last stay in the room; the return bonus counts from here.
  VORLAPET_FIELDS(coin, heartStamina, feverHeart, feverStock, _qorvGuage, hasRewardReceivedTime)

  void Init() override { *this = {}; }
  void CheckValidation() override { SetQorvGuage(_qorvGuage); }

  /// The feeding gauge; never negative.
  int qorvGuage() const { return _qorvGuage; }
  void SetQorvGuage(int value) { _qorvGuage = std::max(value, 0); }

  /// Whether there was stamina left to take.
  bool ConsumeOneHeart() {
    if (heartStamina <= 0) return false;
    --heartStamina;
    return true;
  }

  void AddFeverStock() { feverStock = std::max(feverStock, 0) + 1; }
  void ConsumeFeverStock() {
    if (feverStock > 0) --feverStock;
  }

private:
  int _qorvGuage = 0;
};
