#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

class CharaData;
struct CharaInfo;
struct PassiveData;
struct PlayData;

/// The economy's formulas.
namespace QorvLogic {

/// The coins for an absence, and how many whole hours of it counted.
struct ReturnBonus {
  int coins = 0;
  int hour = 0;

  bool operator==(const ReturnBonus&) const = default;
};

/// Both give one heart for each whole minute away.
int CalcHealedStaminaHeart(TimeSpan away);
int CalcStockedHeart(TimeSpan away);

/// The coins for an hour away, without and with the player's coin bonus.
int CalcBasicCoin(const CharaData& chara);
int CalcBasicCoinWithBuf(const PlayData& play, const CharaData& chara);
/// Raised by the coin bonus and cut down to a multiple of ten. Throws std::overflow_error beyond 32 bits.
int CalcCoinWithBuf(int coin, const PlayData& play);
/// At least ten coins, for at most six hours.
ReturnBonus CalcReturnBonus(TimeSpan away, const PlayData& play, const CharaData& chara);

/// These three are before the coin bonus.
int CalcGraduateRewardCoin(int rank);
int CalcNewCharaFoundBonus(const CharaInfo& chara);
int CalcRewardAdsCoin();

Vec3 GetRandomPositionInGame();
bool IsRoomAndBoxFull(const CharaData& chara, const PassiveData& passive);

}  // namespace QorvLogic
