/*
 * Keeps the list of character records and the meal counters of the one marked as target. Lookups
 * by `idx` go through `GetIndexOf`, while eating and evolving go through `RequirePet`, which
 * throws when no record is marked. Recent meals form a sliding list that can be packed into one
 * int and unpacked again.
 */
#include "core/save/data/CharaData.h"

#include <algorithm>
#include <stdexcept>

#include "core/defines/DefineManager.h"

namespace {
constexpr std::size_t RecentMealCount = 30;
constexpr int ScoreBitsPerAxis = 6;
// 63, which leaves room for all 30 remembered meals falling on a single axis.
constexpr int MaxAxisScore = (1 << ScoreBitsPerAxis) - 1;
}  // namespace

void CharaData::CheckValidation() {
  // Nulls go first, because the loop below and the lookups dereference each entry unchecked.
  std::erase(_all, nullptr);
  for (const auto& character : _all) character->CheckValidation();
}

std::shared_ptr<OneCharaData> CharaData::mainCharaData() const {
  const auto pet = std::ranges::find_if(_all, &OneCharaData::isTarget);
  return pet == _all.end() ? nullptr : *pet;
}

std::shared_ptr<OneCharaData> CharaData::GetOneCharaDataAt(int characterIndex) const {
  const int position = GetIndexOf(characterIndex);
  return position < 0 ? nullptr : _all[position];
}

int CharaData::GetIndexOf(int characterIndex) const {
  const auto found = std::ranges::find(_all, characterIndex, &OneCharaData::idx);
  return found == _all.end() ? -1 : static_cast<int>(found - _all.begin());
}

std::shared_ptr<OneCharaData> CharaData::AddNewCharacter(bool asTarget) {
  if (asTarget) {
    for (const auto& other : _all) other->SetTarget(false);
  }
  const auto& newborn = _all.emplace_back(std::make_shared<OneCharaData>());
  // `_total` does not go down when a character is removed, so an index is not handed out twice.
  newborn->idx = _total++;
  newborn->SetTarget(asTarget);
  return newborn;
}

bool CharaData::RemoveCharacter(int characterIndex) {
  const int position = GetIndexOf(characterIndex);
  if (position >= 0) _all.erase(_all.begin() + position);
  return position >= 0;
}

void CharaData::EatVorla(const Vorla& vorla, const QorvReaction& reaction) {
  // Fetched before the counters move, so a throw leaves them unchanged.
  OneCharaData& pet = RequirePet();
  ++kc;
  ++tk;
  Digest(pet.param, vorla, reaction);
  pet.EatVorla(vorla.vorlaId);
}

void CharaData::Evolve(const CharaTemplate& next) {
  OneCharaData& pet = RequirePet();
  // Only the phase count restarts; `tk` keeps running.
  InitOnePhaseData();
  pet.SetPhase(pet.phase() + 1);
  pet.SetCurrentCharacterKey(next.info.key);
}

void CharaData::AddRecentQorvParam(ParamType type) {
  recentEatQorvTypes.push_back(type);
  if (recentEatQorvTypes.size() > RecentMealCount) recentEatQorvTypes.erase(recentEatQorvTypes.begin());
}

int CharaData::GetRecentQorvParamScore() const {
  Param meals;
  for (const ParamType type : recentEatQorvTypes) meals.Add(type, 1);
  int score = 0;
  for (int axis = 0; axis < AxisCount; ++axis) {
    // Three meals on axis 0 and two on axis 1 give 3 | 2 << 6 = 131.
    score |= std::min(meals.Get(axis), MaxAxisScore) << (ScoreBitsPerAxis * axis);
  }
  return score;
}

Param CharaData::GetRecentQorvParamFromScore(int score) {
  Param meals;
  // The shift binds before the mask: for 131, axis 1 reads 131 >> 6 & 63 = 2.
  for (int axis = 0; axis < AxisCount; ++axis)
    meals.Set(axis, score >> (ScoreBitsPerAxis * axis) & MaxAxisScore);
  return meals;
}

OneCharaData& CharaData::RequirePet() const {
  const auto pet = mainCharaData();
  if (!pet) throw std::logic_error("No pet is being raised");
  return *pet;
}
