/*
 * Starts and ends the errand record, timing both by the server clock.
 */
#include "core/save/data/ShoppingData.h"

#include "core/defines/DefineManager.h"
#include "core/save/data/OneCharaData.h"
#include "core/types/ServerClock.h"

void ShoppingData::Initialize() {
  *this = {};
  if (!ServerClock::hasFetched()) return;
  finishDate = ServerClock::Now();
  // Dated one cool-down back, so an ad may shorten the first errand at once.
  timeSavableDate = finishDate - DefineManager::ShoppingTimeSaveCoolTime;
}

void ShoppingData::Reset() {
  characterIndex = -1;
  timeType = ShoppingTimeType::Short;
  finishDate = ServerClock::Now();
  // The flag must be read before it is cleared below.
  if (skippedByAds) timeSavableDate = finishDate + DefineManager::ShoppingTimeSaveCoolTime;
  skippedByAds = false;
}

bool ShoppingData::IsShopping(const OneCharaData& character) const {
  return character.idx == characterIndex;
}
