#pragma once

#include <vector>

#include "core/tables/Reward.h"
#include "engine/scene/Component.h"

class CurrencyUI;
class Main;
class PopUpWindowBase;
struct CharaGift;
struct FurnitureInfo;
struct ProfileIconInfo;
struct ShopItem;
struct Vorla;

/// Grants rewards and announces them. A grant changes the save data in memory only, and a popup shows the
/// holding as it is when the popup is made:
///
///     RewardManager::AddReward(reward);
///     Mgr::Save().Save(SaveFile::Flag, SaveFile::Item, SaveFile::Play, SaveFile::InPlay);
///     main.rewardManager->ShowRewardPopup(reward, false);
class RewardManager : public Component {
public:
  using Popup = Handle<PopUpWindowBase>;

  explicit RewardManager(Handle<Main> main) : _main(main) {}

  // Granting: RewardManager.cpp
  static void AddReward(const QorvReward& reward) {
    AddReward(reward.rewardType(), reward.rewardId, reward.value);
  }
  static void AddReward(RewardType type, int id, int amount);
  /// What a shop item or pack gives. Restoring a purchase leaves the consumables out.
  static void AddItemReward(const ShopItem& item, bool withoutConsumable);
  /// Of gems bought for money, `addedValue` count as free ones.
  static void AddItemReward(RewardType type, int id, int amount, int addedValue, bool isPay,
                            bool withoutConsumable);
  static void AddFurnitureItemWithoutEffect(int furnitureId);
  /// How much the player holds: 1 or 0 for an unlock, -1 for what is not counted.
  static int GetSizeOf(RewardType type, int id);

  // Announcing: RewardAnnouncements.cpp
  // `isPush` opens the popup in front of the others instead of queueing it.
  /// Empty for a reward that has no popup.
  Popup ShowRewardPopup(const QorvReward& reward, bool isPush);
  Popup ShowRewardPopup(RewardType type, int id, int value, bool isPush);

  Popup ShowCoinGetPopup(const RewardInfo& row, int size, bool isPush);
  Popup ShowGemGetPopup(const RewardInfo& row, int size, bool isPush);
  Popup ShowBufGetPopup(const RewardInfo& row, ModeType mode, int size, bool isPush);
  Popup ShowItemGetPopup(const RewardInfo& row, ItemType item, int size, bool isPush);
  Popup ShowPassiveGetPopup(const RewardInfo& row, int value, bool isPush);
  Popup ShowFurnitureGetPopup(int furnitureId, bool isPush);
  Popup ShowVorlaUnlockPopup(const std::vector<const Vorla*>& vorlas, bool isPush);
  Popup ShowVorlaUnlockPopup(const std::vector<int>& vorlaIds, bool isPush);
  Popup ShowFurnitureUnlockPopup(const std::vector<const FurnitureInfo*>& furniture, bool isPush);
  Popup ShowFurnitureUnlockPopup(const std::vector<int>& furnitureIds, bool isPush);
  Popup ShowCharaGiftPopup(const CharaGift& gift, bool isPush);
  Popup ShowCandyGetPopup(const RewardInfo& row, int size, bool isPush);
  Popup ShowEventTicketGetPopup(const RewardInfo& row, int eventId, int size, bool isPush);
  Popup ShowProfileIconUnlockPopup(const ProfileIconInfo& icon, bool isPush);
  Popup ShowFortuneTicketGetPopup(const RewardInfo& row, int size, bool isPush);
  Popup ShowDiceCardGetPopup(const RewardInfo& row, int eventId, int size, bool isPush);

private:
  template <class T>
  T& Open(bool isPush);

  Popup ShowCurrencyPopup(const RewardInfo& row, int size, Handle<CurrencyUI> counter, bool isPush);
  Popup ShowCountedPopup(const RewardInfo& row, const std::string& name, const Sprite& icon, int size,
                         int total, bool isPush);
  Popup ShowFurnitureUnlockAndGetPopups(int furnitureId, bool isPush);
  Popup ShowAdsRemovedPopup(bool isPush);
  Popup ShowPackPopup(int shopId, bool isPush);

  Handle<Main> _main;
};
