#pragma once

#include "core/tables/Fortune.h"
#include "core/tables/Schedule.h"
#include "core/tables/ShoppingLogInfo.h"
#include "core/tables/Sugoroku.h"
#include "engine/base/Random.h"

/// The errands' diary.
struct ShoppingDefines {
  ShoppingLogTable logTable;

  /// The line that ends every diary.
  static ShoppingLogInfo MakeHomeLog() { return {.logId = -1}; }
};

/// The fortune draws.
struct FortuneDefines {
  FortuneTable fortuneTable;
  FortuneContentTable fortuneContentTable;
  FortuneRarityTable fortuneRarityTable;
  /// From the server, at every boot.
  FortuneHoldInfoTable fortuneHoldInfoTable;

  const FortuneRarityInfo& SampleFortuneRarityAt(Rarity rarity) const {
    const auto slips = fortuneRarityTable.WhereEqual(&FortuneRarityInfo::rarity, rarity);
    return *Random::Pick(slips);
  }
};

/// The board games.
struct SugorokuDefine {
  SugorokuInfoTable sugorokuInfoTable;
  SugorokuBoardTable sugorokuBoardTable;
  SugorokuLapTable sugorokuLapTable;
};
