/*
 * Creates, repairs and updates the record of one character. The key and phase decide what the
 * character is, and template lookups go from the key to the define tables. Repair restarts a
 * broken record through the same reset that rebirth uses, so both give the same newborn state.
 */
#include "core/save/data/OneCharaData.h"

#include <algorithm>

#include "core/defines/DefineManager.h"
#include "engine/base/Log.h"

void OneCharaData::Init() {
  InitFromYosho();
  idx = 0;
  tg = false;
  inBox = false;
}

void OneCharaData::InitFromYosho() {
  charaNickName = NoNickName;
  hasCharaNickName = false;
  param = {};
  love = 0;
  recLoveLv = 0;
  hasNickname = false;
  acc = nullptr;
  _p = 0;
  _key = NewbornKey;
  // Gives an empty list rather than nil, which also drops whatever was eaten before.
  _ids.emplace();
  _accIds.emplace();
}

void OneCharaData::CheckValidation() {
  if (!_ids) _ids.emplace();
  if (!_accIds) _accIds.emplace();
  const bool isPhaseValid = _p >= 0 && _p <= DefineManager::MAX_PHASE;
  if (!isPhaseValid) Log::Error("不正な phase: {}", _p);
  // The key is looked up only when the phase is valid. The restart sets a valid phase, so the
  // phase test below sees the repaired record.
  if (!isPhaseValid || !currentCharacterTemplate()) {
    InitFromYosho();
    inBox = false;
  }
  if (charaNickName.empty() && !hasCharaNickName) charaNickName = NoNickName;
  if (phaseType() == Phase::Sotsugyo && !hasNickname) ChooseAndSetNicknameId();
}

void OneCharaData::SetPhase(int phase) {
  _p = std::min(phase, DefineManager::MAX_PHASE);
}

const CharaTemplate* OneCharaData::currentCharacterTemplate() const {
  const CharaTemplate* found = Defines().charaTable.Get(_key);
  if (!found) Log::Error("不正な characterKey: {}", _key);
  return found;
}

const CharaInfo* OneCharaData::charaInfo() const {
  const CharaTemplate* found = currentCharacterTemplate();
  return found ? &found->info : nullptr;
}

void OneCharaData::EatVorla(int vorlaId) {
  if (!_ids) _ids.emplace();
  _ids->push_back(vorlaId);
}

void OneCharaData::AddAccessory(int giftId) {
  if (!_accIds) _accIds.emplace();
  if (std::ranges::find(*_accIds, giftId) == _accIds->end()) _accIds->push_back(giftId);
}

int OneCharaData::currentLoveLevel() const {
  int level = 0;
  // The bound is tested first, so the table is never asked beyond the last level. With milestones
  // 10, 30 and 60, a love of 30 gives level 2.
  while (level < DefineManager::MaxLoveLevel && Defines().loveMilestoneTable.GetNextMileStone(level) <= love)
    ++level;
  return level;
}

void OneCharaData::ChooseAndSetNicknameId() {
  const CharaInfo* info = charaInfo();
  const Nickname* nickname = info ? Defines().nicknameTable.ChooseNickname(info->type) : nullptr;
  if (!nickname) return;
  nicknameId = nickname->nicknameId;
  hasNickname = true;
}
