#pragma once

#include <array>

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

/// The dictionary's pictures: one text key for each phase, whose text names the phase's picture.
struct DictionaryDefines {
  static constexpr std::array<const char*, 5> PhaseSpriteKeys = {"kikan_01", "kikan_02", "kikan_03",
                                                                 "kikan_04", "dict_phase_graduate"};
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
