/*
 * Turns time away, the coin bonus and rarity into hearts and coins, with plain functions that keep
 * no state. Hearts come from WholeMinutes and the coins for an absence from CalcReturnBonus. The
 * coin bonus is applied in CalcCoinWithBuf, where Checked makes an overflow throw instead of
 * wrapping.
 */
#include "pet/reward/QorvLogic.h"

#include "core/save/data/CharaData.h"
#include "core/save/data/PlayData.h"
#include "core/tables/CharaInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace QorvLogic {
namespace {

constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int SecondsPerHour = 3600;
constexpr int MaxBonusSeconds = 6 * SecondsPerHour;
constexpr int MinReturnBonus = 10;

// Cuts towards zero, so 150 seconds give 2. The range is tested before the cast because converting
// a double that does not fit an int is undefined.
int WholeMinutes(TimeSpan span, int onOverflow) {
  const double minutes = span.totalSeconds() / 60;
  if (std::abs(minutes) <= MaxInt) return static_cast<int>(minutes);
  Log::Warning("an absence of {} minutes is too long to count", minutes);
  return minutes > 0 ? onOverflow : 0;
}

int Checked(int64_t value) {
  if (!std::in_range<int>(value)) throw std::overflow_error("the coin bonus overflows");
  return static_cast<int>(value);
}

}  // namespace

int CalcHealedStaminaHeart(TimeSpan away) {
  return WholeMinutes(away, 99999);
}

int CalcStockedHeart(TimeSpan away) {
  return WholeMinutes(away, 1000);
}

int CalcBasicCoin(const CharaData&) {
  return 1000;
}

int CalcBasicCoinWithBuf(const PlayData& play, const CharaData& chara) {
  return CalcCoinWithBuf(CalcBasicCoin(chara), play);
}

// Dividing by 1000 and multiplying by 10 takes the percentage and drops the last digit in one go:
// 1234 coins at 100 percent give 123400, then 123, then 1230. The product itself must fit an int,
// so at 100 percent the limit is about 21 million coins.
int CalcCoinWithBuf(int coin, const PlayData& play) {
  const int64_t percent = Checked(int64_t{100} + play.passive.coinPercent);
  return Checked(coin * percent) / 1000 * 10;
}

ReturnBonus CalcReturnBonus(TimeSpan away, const PlayData& play, const CharaData& chara) {
  if (std::abs(away.totalSeconds()) > MaxInt) return {MinReturnBonus, away.totalSeconds() > 0 ? 1 : 0};
  const int seconds = std::min(static_cast<int>(away.totalSeconds()), MaxBonusSeconds);
  // Multiplying before dividing keeps the part hours: 9000 seconds at 1000 coins an hour give 2500
  // coins, while the hour count is 2.
  const int64_t product = int64_t{CalcBasicCoinWithBuf(play, chara)} * seconds;
  const int coins = std::in_range<int>(product) ? static_cast<int>(product / SecondsPerHour) : 0;
  return {std::max(coins, MinReturnBonus), seconds / SecondsPerHour};
}

int CalcGraduateRewardCoin(int /*rank*/) {
  return 3000;
}

int CalcNewCharaFoundBonus(const CharaInfo& chara) {
  return chara.rarity >= Rarity::Rare && chara.rarity <= Rarity::UltraRare ? 5000 * ToInt(chara.rarity)
                                                                           : 3000;
}

int CalcRewardAdsCoin() {
  return Random::Range(40, 61) * 100;
}

Vec3 GetRandomPositionInGame() {
  return {Random::Range(-5.f, 5.f), Random::Range(-8.f, 8.f), 0};
}

bool IsRoomAndBoxFull(const CharaData& chara, const PassiveData& passive) {
  return std::ssize(chara.allCharacters()) >= passive.maxSizeOfRoom + passive.maxSizeOfBox;
}

}  // namespace QorvLogic
