#pragma once

#include "store/shop/QorvPurchaseManager.h"

/// What a tap on something for sale does, in the shop or outside it.
namespace ShopItemClickHandler {

/// Opens the confirmation, or plays the video of an item that is paid for with one. The confirmation buys
/// through `buyer`, a page's own, or else through the one of `Mgr`.
void HandleItemClick(const ShopItem& item, Main& main, QorvPurchaseManager::OnBoughtEnd onBoughtEnd,
                     QorvPurchaseManager* buyer = nullptr);
/// The same for the next level of an upgrade; nothing at its cap.
void OfferUpgrade(ShopItemType type, Main& main, QorvPurchaseManager::OnBoughtEnd onBoughtEnd);
bool IsAdsPlayable(const ShopItem& item);

}  // namespace ShopItemClickHandler
