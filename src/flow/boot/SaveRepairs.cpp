/*
 * Runs one-time repairs on loaded save data, each guarded by a flag in the flag file.
 * CheckBugFixProcess needs the saves to be loaded and works locally, while FixFriendStatistics
 * needs a login as well.
 */
#include "flow/boot/SaveRepairs.h"

#include "core/save/SaveJournal.h"
#include "flow/Mgr.h"
#include "online/server/ServerManager.h"
#include "pet/utils/QorvUtils.h"

namespace Boot {
namespace {

constexpr int GemCardShopId = 322;
constexpr const char* StatisticsFixedFlag = "fix_friend_statistics_bug";

// The flag is set only after the repair has run, and both files are then saved as one.
void RepairCacheOnce(FlagType done, void (*repair)(CachedData&)) {
  SaveManager& save = Mgr::Save();
  if (save.flag().IsFlagOn(done)) return;
  repair(save.cached());
  save.flag().SetFlagOn(done);
  // In one step, since not every repair may run twice.
  SaveJournal::SaveTogether(save, {SaveFile::Cached, SaveFile::Flag});
}

void ClearEventPurchases(CachedData& cached) {
  cached.ClearEventData();
}

void ResetShops(CachedData& cached) {
  cached.ClearEventData();
  cached.SetDailyItem(Mgr::Save().flag());
}

void ShiftDailyMission(CachedData& cached) {
  // Yesterday's slot takes the status before slot 0 is reset; the other way round, both would end
  // as not completed. A second run would do just that and lose the moved status.
  cached.dailyMission.UpdateStatus(1, cached.dailyMission.GetStatus(0));
  cached.dailyMission.UpdateStatus(0, MissionStatusType::NotCompleted);
}

void KeepThreeEventPurchases(CachedData& cached) {
  // Empties the table and puts back only items 7, 8 and 9. Counts of 2 for item 7 and 5 for item
  // 12 leave just the 2 for item 7.
  const auto before = std::exchange(cached.numberOfEventItemBought, {});
  for (const int item : {7, 8, 9}) {
    if (before.Get(item) > 0) cached.numberOfEventItemBought[item] = before.Get(item);
  }
}

/// A product with a new `renewFlag` can be bought again.
void RenewProducts() {
  SaveManager& save = Mgr::Save();
  bool isChanged = false;
  for (const IAPShopItem& product : Defines().iapShopItemTable) {
    // The table drives this: a product without a flag name is left alone, and one whose name is
    // already stored waits until the table carries a new name.
    if (IsBlank(product.renewFlag) || save.flag().IsStrFlagOn(product.renewFlag)) continue;
    save.item().SellShopItem(product.shopId);
    save.flag().SetStrFlag(product.renewFlag, true);
    isChanged = true;
  }
  if (isChanged) save.Save(SaveFile::Item, SaveFile::Flag);
}

/// Waits for a boot on which no card is running.
void RestartGemCard() {
  SaveManager& save = Mgr::Save();
  // With the card still bought, it returns without setting the flag, so a later boot looks again.
  if (save.flag().IsFlagOn(FlagType::Fix_ResetDailyGemPack) || save.item().IsShopItemBought(GemCardShopId))
    return;
  save.play().dailyBonus.ResetIAPGemData();
  save.flag().SetFlagOn(FlagType::Fix_ResetDailyGemPack);
  save.Save(SaveFile::Play, SaveFile::Flag);
  Log::Info(
      "バグ修正プロセス：30日デイリージェムパックの周回が完了しても、周回の記録が残ってしまう問題を修正");
}

}  // namespace

void CheckBugFixProcess() {
  RepairCacheOnce(FlagType::Fix_ResetEvItemNumber, ResetShops);
  RenewProducts();
  RepairCacheOnce(FlagType::Fix_ResetEvItemNumber2, ClearEventPurchases);
  RepairCacheOnce(FlagType::Fix_DailyMissionDataForHodgepodgeFortune, ShiftDailyMission);
  RepairCacheOnce(FlagType::Fix_ResetEvItemNumber3, KeepThreeEventPurchases);
  RepairCacheOnce(FlagType::Fix_ResetEvItemNumber4, ClearEventPurchases);
  RestartGemCard();
}

Routine<> FixFriendStatistics() {
  ServerManager& server = Mgr::Server();
  // Without a login the flag stays unset, and the next boot gets another chance.
  if (!server.isLoggedIn() || Mgr::Save().flag().IsStrFlagOn(StatisticsFixedFlag)) co_return;
  const auto isWaiting = [&server] { return !server.friendList.isFollowerCacheSuccess(); };
  co_await QorvUtils::WaitWhileOrSeconds(isWaiting, 5);
  // The wait ends on success or after five seconds, so the condition is asked again to tell which
  // it was.
  if (isWaiting()) co_return Log::Warning("フェッチがタイムアウトしました。統計修正処理はスキップされます。");
  Log::Info("フレンド統計修正実行");
  co_await server.UpdateStatisticsAsync(server.CurrentStatistics());
  Log::Info("フレンド統計修正完了");
  Mgr::Save().flag().SetStrFlag(StatisticsFixedFlag, true);
  Mgr::Save().Save(SaveFile::Flag);
}

}  // namespace Boot
