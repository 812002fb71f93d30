/*
 * Holds the rows of a board game: the price of a roll, the squares and the lap rewards. A game's
 * boardId and lapId are the keys that the board and lap tables are searched by. Many rows can
 * share either id, so those two are plain tables, while games are found by their own id.
 */
#pragma once

#include <string>

#include "core/tables/Table.h"
#include "core/types/RewardType.h"
#include "engine/base/Random.h"
#include "engine/draw/Sprite.h"

VORLAPET_ENUM(SquareType, Start, Get, GetRandom, Lost);
VORLAPET_ENUM(SquareColor, Blue);

/// An event's board game, and what a roll costs.
struct SugorokuInfo {
  int sugorokuId = 0;
  int boardId = 0;
  int eventId = 0;
  int requiredCardValue = 0;
  // Zero still counts as payment by gems being enabled; only a negative value turns it off.
  int requiredGemValue = 0;
  int IAPShopItemId = -1;
  std::string titleImageKey{};
  Sprite backgroundImage{};
  bool isLoop = false;
  int lapId = 0;
  VORLAPET_FIELDS(sugorokuId, boardId, eventId, requiredCardValue, requiredGemValue, IAPShopItemId,
                  titleImageKey, backgroundImage, isLoop, lapId)

  bool IsGemPaymentEnabled() const { return requiredGemValue >= 0; }
};

/// One square of a board.
struct SugorokuBoardInfo {
  int boardId = 0;
  int index = 0;
  SquareType squareType{};
  Sprite squareMainImage{}, squareFrameImage{};
  SquareColor squareColor{};
  RewardType rewardType{};
  int rewardId = 0;
  int rewardMinValue = 0, rewardMaxValue = 0;
  /// Landing offers to multiply the reward, for gems or for an ad.
  bool isGemUp = false, isAdsUp = false;
  int upMinValue = 0, upMaxValue = 0;
  /// Passing it is enough to get the reward.
  bool canThroughGet = false;
  VORLAPET_FIELDS(boardId, index, squareType, squareMainImage, squareFrameImage, squareColor, rewardType,
                  rewardId, rewardMinValue, rewardMaxValue, isGemUp, isAdsUp, upMinValue, upMaxValue,
                  canThroughGet)
};

/// A reward for finishing a lap.
struct SugorokuLapInfo {
  int lapId = 0;
  int index = 0;
  RewardType rewardType{};
  int rewardId = 0;
  int rewardValue = 0;
  VORLAPET_FIELDS(lapId, index, rewardType, rewardId, rewardValue)
};

using SugorokuInfoTable = KeyedTable<SugorokuInfo, &SugorokuInfo::sugorokuId>;

struct SugorokuBoardTable : Table<SugorokuBoardInfo> {
  // Squares come in the order they were written, not sorted by `index`.
  std::vector<const Row*> GetBoardInfos(int boardId) const { return WhereEqual(&Row::boardId, boardId); }
};

struct SugorokuLapTable : Table<SugorokuLapInfo> {
  // Draws from the rows of every lapId, not one game's. It returns a reference, so it has no null
  // to give for an empty table.
  const Row& GetRandomInfo() const { return Random::Pick(rows); }
  // Both the id and the lap must match `index` exactly. A lap without a row gives null, and the
  // first row wins if two match.
  const Row* Find(int lapId, int lap) const {
    return FindIf([&](const Row& row) { return row.lapId == lapId && row.index == lap; });
  }
};
