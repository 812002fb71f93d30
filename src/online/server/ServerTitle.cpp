/*
 * Reads title data, news, content links and the gift catalogue, and handles the player's gifts,
 * gems, name and language. A gift needs two sources: the inventory says what the player holds, and
 * the catalogue, cached in `_itemId2giftItems`, says which rewards are inside. FetchUserGifts
 * fills that cache when it is missing and joins the two through MakeGift. CatalogGift builds a
 * gift from the cache alone and never fetches.
 */
#include "core/defines/DefineManager.h"
#include "core/util/GenericUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "online/server/ServerManager.h"
#include "platform/service/ServiceClient.h"

namespace {

constexpr std::array TitleDataKeys = {"version",         "maintenance",  "sheetVersionInfo",  "eventHoldInfo",
                                      "fortuneHoldInfo", "shopHoldInfo", "dailyBonusHoldInfo"};

// The try covers the whole body, so a malformed item costs only itself: it is logged, and
// GetNewsList leaves it out and goes on.
std::optional<QorvNews> ReadNews(const platform::NewsItem& item) try {
  auto news = ServerManager::ParseQorvNewsJson(item.body, item);
  if (!news) Log::Error("Parse に失敗: {}", item.body);
  return news;
} catch (const std::exception& error) {
  Log::Error("{}: {}", error.what(), item.body);
  return std::nullopt;
}

/// Empty, with the reason logged, when the catalogue's entry gives none.
std::vector<QorvReward> RewardsOf(const platform::Item& entry) {
  if (!entry.customData) {
    Log::Error("gift.CustomData が null です{}", entry.itemId);
    return {};
  }
  // A failed parse and an empty reward list end alike, and MakeGift then gives no gift.
  auto rewards = ServerManager::ParseRewardJson(*entry.customData).value_or(std::vector<QorvReward>());
  if (rewards.empty()) Log::Error("custom data の Parse に失敗: {}", *entry.customData);
  return rewards;
}

}  // namespace

Routine<ConnRes<platform::DataAnswer>> ServerManager::FetchTitleData() {
  return platform::Service().Call<platform::DataAnswer>("title/data", {{"keys", TitleDataKeys}});
}

Routine<ConnRes<std::vector<QorvNews>>> ServerManager::GetNewsList(int count) {
  const auto answer =
      co_await platform::Service().Call<platform::NewsAnswer>("title/news", {{"count", count}});
  std::vector<QorvNews> list;
  for (const auto& item : answer.content.news) {
    if (auto news = ReadNews(item)) list.push_back(std::move(*news));
  }
  co_return answer.With(std::move(list));
}

Routine<ConnRes<std::string>> ServerManager::GetContentUrl(std::string key) {
  const auto answer = co_await platform::Service().Call<platform::UrlAnswer>("content/url", {{"key", key}});
  co_return answer.With(answer.content.url);
}

Routine<> ServerManager::FetchCatalogItems() {
  const auto answer = co_await platform::Service().Call<platform::ItemsAnswer>("catalog/read");
  if (answer.isError) Log::Error("カタログデータの取得に失敗");
  // Replaces the old map even after an error. From here on the cache counts as read, and
  // contains() and at() may be used on it.
  _itemId2giftItems.emplace();
  for (const auto& item : answer.content.items) {
    if (IsGift(item.itemClass)) _itemId2giftItems->insert_or_assign(item.itemId, item);
  }
}

Routine<ConnRes<std::vector<QorvGift>>> ServerManager::FetchUserGifts() {
  // True once the catalogue has been read during this call. The loop tests contains() first, so
  // only an unknown gift reaches the exchange: with an old cache and three unknown gifts, the
  // first causes one new read and the other two cause none.
  bool isCatalogFresh = !_itemId2giftItems;
  if (isCatalogFresh) co_await FetchCatalogItems();
  const auto inventory = co_await platform::Service().Call<platform::ItemsAnswer>("inventory/read");
  if (inventory.isError) Log::Info("ERROR: {}", inventory.errorName());

  std::vector<QorvGift> gifts;
  for (const auto& item : inventory.content.items) {
    if (!IsGift(item.itemClass)) continue;
    // The operator may have added the gift to the catalogue since it was read.
    if (!_itemId2giftItems->contains(item.itemId) && !std::exchange(isCatalogFresh, true))
      co_await FetchCatalogItems();
    if (auto gift = MakeGift(item)) gifts.push_back(std::move(*gift));
  }
  co_return inventory.With(std::move(gifts));
}

// The cache must be filled before this runs, because it is dereferenced unchecked. Name and expiry
// come from `item`, the rewards from the catalogue entry with the same id.
std::optional<QorvGift> ServerManager::MakeGift(const platform::Item& item) const {
  if (!_itemId2giftItems->contains(item.itemId)) {
    Log::Error("未定義の Gift です: {}", item.itemId);
    return std::nullopt;
  }
  auto rewards = RewardsOf(_itemId2giftItems->at(item.itemId));
  const auto isKnown = [](const QorvReward& reward) { return reward.IsValid(Defines()); };
  // One reward that the defines do not know drops the whole gift, so no gift is shown with a part
  // missing.
  if (rewards.empty() || !std::ranges::all_of(rewards, isKnown)) return std::nullopt;
  // A default DateTime stands for a gift without expiry.
  const DateTime limit = item.expires ? GenericUtils::ToJstTime(*item.expires) : DateTime();
  return QorvGift{item.itemId, item.displayName, limit, std::move(rewards)};
}

std::optional<QorvGift> ServerManager::CatalogGift(const std::string& itemId) const {
  if (!_itemId2giftItems || !_itemId2giftItems->contains(itemId)) return std::nullopt;
  return MakeGift(_itemId2giftItems->at(itemId));
}

Routine<ConnRes<>> ServerManager::ReceiveGift(std::string itemId) {
  return platform::Service().Call("inventory/open", {{"itemId", itemId}});
}

Routine<ConnRes<platform::BalanceAnswer>> ServerManager::UsePayGem(int amount) {
  return platform::Service().Call<platform::BalanceAnswer>("currency/subtract",
                                                           {{"currency", VC_GemCode}, {"amount", amount}});
}

Routine<ConnRes<>> ServerManager::UpdateUserName(std::string newName) {
  // The length counts UTF-16 units, not bytes: two kana make 2 although they take 6 bytes in
  // UTF-8, and a single emoji stored as a surrogate pair also makes 2.
  if (Utf::Utf16Length(newName) == 2) newName += DefineManager::spChara;
  return platform::Service().Call("profile/name", {{"displayName", newName}});
}

Routine<ConnRes<>> ServerManager::SetLanguage(std::string languageCode) {
  if (languageCode == "zh-cn") languageCode = "zh-Hant";
  Log::Info("送信する言語コード：{}", languageCode);
  return platform::Service().Call("profile/language", {{"entity", _myEntity}, {"language", languageCode}});
}
