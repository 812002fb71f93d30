/*
 * Scores spoken lines, draws nicknames and character news that fit a character, screens names for
 * fragments, and packs news into numbers.
 */
#include "core/tables/Speech.h"

#include "core/util/WAM.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

int SerifBase::priority() const {
  // A line with target characters and reward ids alone scores 100 + 50 = 150. Period, friendship
  // and the other conditions add nothing.
  return (targetCharas.empty() ? 0 : 100) + (charaCategory == CharaCategory::Common ? 0 : 50) +
         (rewardType == RewardType::None ? 0 : 50) + (rewardIds.empty() ? 0 : 50);
}

const Nickname* NicknameTable::ChooseNickname(ParamType charaType) const {
  std::vector<float> weights;
  // A row that does not fit gets weight 0 instead of being skipped, so the drawn index still
  // matches `rows`.
  for (const Nickname& row : rows) weights.push_back(HasAll(charaType, row.charaType) ? row.weight : 0);
  return rows.empty() ? nullptr : &rows[WAM(weights).SelectOne()];
}

bool NGwordTable::HasNGwords(std::string_view text) const {
  return Exists([&](const NGword& row) { return text.find(row.word) != text.npos; });
}

int LastCharaNews::GetNewsBody(int charaNumber) const {
  const int id = std::clamp(charaNewsId, 0, MaxId);
  const int number = std::clamp(charaNumber, 0, MaxCharaNumber);
  if (id != charaNewsId) Log::Error("不適切な charaNewsId です(0~999の値にする必要あり): {}", charaNewsId);
  if (number != charaNumber)
    Log::Error("不適切な charaNumber です(0~9999の値にする必要あり): {}", charaNumber);
  // The character number fills the lowest four decimal digits: news 12 for character 345 gives
  // 120345. The clamping above keeps the two parts from overlapping.
  return number + id * (MaxCharaNumber + 1);
}

const LastCharaNews* LastCharaNewsTable::ChooseRandomCharaNews(const CharaInfo& chara) const {
  const auto fitting = Where([&](const LastCharaNews& row) {
    return std::ranges::count(row.targetCharas, chara.key) > 0 || HasAny(row.charaType, chara.type);
  });
  return fitting.empty() ? nullptr : Random::Pick(fitting);
}
