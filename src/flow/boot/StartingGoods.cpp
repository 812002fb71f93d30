/*
 * Fills in the starting values of one save file, which must already hold fresh data. The caller
 * saves it.
 */
#include "flow/boot/StartingGoods.h"

#include "core/defines/DefineManager.h"
#include "pet/rank/LevelManager.h"

namespace {

constexpr int StartingCoins = 10000, StartingGems = 100;

}  // namespace

void GrantStartingGoods(SaveManager& save, SaveFile file) {
  switch (file) {
    case SaveFile::InPlay:
      save.inplay().coin = StartingCoins;
      break;
    case SaveFile::Play:
      save.play().rankData.qorvRank = 1;
      // Rank 1 is stored with the condition for rank 2, the next one to reach.
      save.play().rankData.SetCondition(*LevelManager::GetRankCond(2));
      break;
    case SaveFile::Item:
      save.item().SetGem(StartingGems);
      // The recovery of broken saves reads this count: above zero, renewed flags get their
      // first-launch flags as well.
      save.item().sizeOfFurniture[FurnitureDefines::DefaultWallId] = 1;
      save.item().sizeOfFurniture[FurnitureDefines::DefaultFloorId] = 1;
      break;
    case SaveFile::Layout:
      save.layout().SetWallId(FurnitureDefines::DefaultWallId);
      save.layout().SetFloorId(FurnitureDefines::DefaultFloorId);
      break;
    case SaveFile::Flag:
      for (const FlagType flag : {FlagType::FirstLaunch, FlagType::UnlockedCamera, FlagType::UnlockedConfig})
        save.flag().SetFlagOn(flag);
      break;
    // The other files start with nothing extra.
    default:
      break;
  }
}
