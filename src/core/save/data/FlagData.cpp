/*
 * Sets up the starting unlocks, either all at once for a new player or one set at a time for a
 * loaded file that lacks it.
 */
#include "core/save/data/FlagData.h"

#include "core/defines/DefineManager.h"
#include "core/save/data/OneCharaData.h"

void FlagData::Init() {
  *this = {};
  // The reset leaves the optional sets present but empty, so this can insert straight away.
  UnlockChara(OneCharaData::NewbornKey);
  InitVorlaUnlockFlag(Defines().vorlaTable);
  InitFurnitureUnlockFlag();
  InitProfileIconFlag();
}

void FlagData::CheckValidation() {
  if (!_ch) _ch.emplace().insert(OneCharaData::NewbornKey);
  if (!_ukt) InitVorlaUnlockFlag(Defines().vorlaTable);
  if (!_fr) InitFurnitureUnlockFlag();
  if (!_ic) InitProfileIconFlag();
}

void FlagData::InitVorlaUnlockFlag(const VorlaTable& table) {
  // Replaces the whole set, so earlier unlocks are dropped.
  _ukt.emplace();
  for (const Vorla* vorla : table.validRows()) {
    if (vorla->unlockType == QorvUnlockType::Initial) UnlockVorla(vorla->vorlaId);
  }
}

void FlagData::SetStrFlag(const std::string& flag, bool on) {
  if (on) {
    strFlags.insert(flag);
  } else {
    strFlags.erase(flag);
  }
}
