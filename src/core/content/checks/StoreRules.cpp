/*
 * Checks what the store sells, in two independent passes. CheckStoreRules looks at the tables
 * alone and carries one set of product ids from row to row to find repeats. CheckStoreSchedule
 * compares the paid rows with a schedule that the caller supplies, in both directions.
 */
#include <set>

#include "core/content/checks/Checks.h"
#include "core/content/checks/Walk.h"

namespace {

/// The items whose pictures a banner's reward box can show.
constexpr int PicturedItems[] = {0, 1, 3};

void CheckPaidRow(const DefineManager& defines, const IAPShopItem& row, ContentPlace place,
                  std::set<std::string>& productIds, ContentReport& report) {
  report.Require(!row.purchaseItemId.empty(), place, "a paid row names its store product");
  // The first row with a product passes and each later one is reported. An empty id is inserted
  // too, so a second unnamed row gets both this report and the one above.
  report.Require(productIds.insert(row.purchaseItemId).second, place, "product {} is sold by another row too",
                 row.purchaseItemId);
  report.Require(row.isConsume || row.isPack, place, "a row that is bought once is a pack");
  // With a value of 100, a bonus of 20 passes and one of 100 does not; 0 means no bonus.
  report.Require(row.addedValue == 0 || row.addedValue < row.value, place,
                 "the bonus is a part of the value, so less than it");
  report.Require(row.shopId != 317, place, "shop id 317 stays unused");
  if (!row.isBanner()) return;
  const std::vector<QorvReward> contents = defines.packContentTable.GetRewards(row.shopId);
  report.Require(contents.size() <= ShopBannerContents, place, "a banner shows at most {} contents",
                 ShopBannerContents);
  // A banner with a picture of its own skips the item test, but not the limit on contents above.
  if (row.bannerSprite) return;
  for (const QorvReward& reward : contents) {
    // Rewards other than items pass here. Of the items, 0, 1 and 3 pass, while item 2 would be
    // reported.
    const bool hasPicture = reward.rewardType() != RewardType::Item ||
                            std::ranges::find(PicturedItems, reward.rewardId) != std::end(PicturedItems);
    report.Require(hasPicture, place, "item {} has no picture for a banner's box", reward.rewardId);
  }
}

}  // namespace

void CheckStoreRules(const DefineManager& defines, ContentReport& report) {
  std::set<std::string> productIds;
  ForEachRow(defines.iapShopItemTable, [&](const IAPShopItem& row, ContentPlace place) {
    CheckPaidRow(defines, row, place, productIds, report);
  });
  const IAPShopItemTable& paid = defines.iapShopItemTable;
  report.Require(paid.Find(323) != nullptr, PlaceOf(paid), "needs a row for 323");
  for (const int daily : {200, 201, 202}) {
    const ShopItem* row = defines.shopItemTable.Find(daily);
    report.Require(row && row->isPack, PlaceOf(defines.shopItemTable), "the daily pack {} is a pack", daily);
  }
}

void CheckStoreSchedule(const DefineManager& defines, const std::vector<ShopHoldInfo>& schedule,
                        ContentReport& report) {
  const ContentPlace place{"backend/title.json"};
  // Filled completely before the second loop, which asks it about each banner. Repeated ids in the
  // schedule merge silently.
  std::set<int> held;
  for (const ShopHoldInfo& hold : schedule) {
    held.insert(hold.shopId);
    report.Require(defines.iapShopItemTable.Find(hold.shopId) != nullptr, place,
                   "shopHoldInfo names {}, which no paid row has", hold.shopId);
  }
  for (const IAPShopItem& row : defines.iapShopItemTable) {
    if (row.isBanner())
      report.Require(held.contains(row.shopId), place, "the banner of {} needs a row in shopHoldInfo",
                     row.shopId);
  }
}
