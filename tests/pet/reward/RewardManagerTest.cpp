/*
 * Tests that granting a reward changes the right holding by the right amount, with its limits and
 * exceptions. Rewards go in through RewardManager, and the effect is read from the save or through
 * GetSizeOf. The last tests cover the reward value itself: whether its id exists and what text its
 * cell shows.
 */
#include "pet/reward/RewardManager.h"

#include "pet/reward/RewardRow.h"
#include "support/GameTest.h"

namespace {

class Granting : public GameTest {
protected:
  SaveManager& save = Mgr::Save();
};

TEST_F(Granting, EveryKindRaisesItsOwnHolding) {
  // Each kind is granted with an amount of 5, and gain is what its holding grows by. Kinds that
  // are owned or unlocked once grow by 1, and buff 2 by 300, or 60 for each unit. An id of -1 goes
  // with kinds that need none.
  const struct {
    RewardType type;
    int id, gain;
  } cases[] = {{RewardType::Coin, -1, 5},
               {RewardType::Gem, -1, 5},
               {RewardType::Buf, 2, 300},
               {RewardType::Item, 3, 5},
               {RewardType::Passive, 4, 5},
               {RewardType::Furniture, 7, 1},
               {RewardType::Vorla, 106, 1},
               {RewardType::FurnitureUnlock, 8, 1},
               {RewardType::HookVorla, 901, 1},
               {RewardType::CharaGift, 2, 5},
               {RewardType::Candy, -1, 5},
               {RewardType::EventTicket, 1, 5},
               {RewardType::ProfileIcon, 30, 1},
               {RewardType::AdsRemoved, -1, 1},
               {RewardType::DiceCard, 1, 5},
               {RewardType::FortuneTicket, -1, 5},
               {RewardType::FurnitureWithoutBuf, 9, 1}};
  for (const auto [type, id, gain] : cases) {
    // Measured as a difference, because a new save may already hold some of a kind.
    const int before = RewardManager::GetSizeOf(type, id);
    RewardManager::AddReward(type, id, 5);
    EXPECT_EQ(RewardManager::GetSizeOf(type, id) - before, gain) << ToInt(type);
  }
  // The id -99 takes the ad removal away again; the loop above has just granted it, so the flag
  // really has to change.
  RewardManager::AddReward(RewardType::AdsRemoved, -99, 1);
  EXPECT_FALSE(save.item().isAdsRemoved);
}

TEST_F(Granting, FurnitureMakesHeartsRicherOncePerPiece) {
  const int before = save.play().passive.qorvGuagePerTap;
  for (const auto type :
       {RewardType::Furniture, RewardType::FurnitureUnlockAndGet, RewardType::FurnitureWithoutBuf})
    RewardManager::AddReward(type, 7, 5);
  // Three pieces arrive, as the amount of 5 is ignored, but the effect is added twice: the kind
  // without a buff gives the piece alone.
  EXPECT_EQ(save.play().passive.qorvGuagePerTap - before, 2 * Defines().furniture.GetInfo(7)->effectValue);
  EXPECT_EQ(save.item().GetSizeOfFurniture(7), 3);
  EXPECT_TRUE(save.flag().IsFurnitureUnlock(7));
}

TEST_F(Granting, BonusGemsAreFreeAndNoPurseOverflows) {
  save.item().SetGem(0);
  // Of the 1200 gems, 200 are a bonus, so 1000 count as paid.
  RewardManager::AddItemReward(RewardType::Gem, -1, 1200, 200, true, false);
  EXPECT_EQ(save.item().paygem(), 1000);
  EXPECT_EQ(save.item().gem(), 1200);

  RewardManager::AddReward(RewardType::Gem, -1, 2'000'000);
  // The cap holds for the free gems alone, and the 1000 paid ones sit on top of it.
  EXPECT_EQ(save.item().gem(), 1000 + ItemData::MaxGem);
  RewardManager::AddReward(RewardType::Coin, -1, INT_MAX);
  // The purse stops at the largest int; a plain addition would overflow as soon as it held one
  // coin.
  EXPECT_EQ(save.inplay().coin, INT_MAX);
}

TEST_F(Granting, RestoringAPackSkipsItsConsumables) {
  DefineManager defines;
  // Coins are marked as used up and the passive is not, so restoring pack 9 skips the 500 coins
  // and adds 20 percent. The third row belongs to pack 10; counting it would give 27.
  defines.rewardTable.rows = {{.rewardType = RewardType::Coin, .isComsumable = true},
                              {.rewardType = RewardType::Passive}};
  defines.packContentTable.rows = {
      {{RewardType::Coin, -1, 500}, 9}, {{RewardType::Passive, 1, 20}, 9}, {{RewardType::Passive, 1, 7}, 10}};
  const int coins = save.inplay().coin;
  RewardManager::AddItemReward(ShopItem{.shopId = 9, .isPack = true}, true);
  EXPECT_EQ(save.inplay().coin, coins);
  EXPECT_EQ(save.play().passive.coinPercent, 20);
  // The pack is marked as bought even though part of it was skipped.
  EXPECT_TRUE(save.item().IsShopItemBought(9));
}

TEST_F(Granting, ARewardThatNamesNothingIsNotValid) {
  for (const auto type : {RewardType::FurnitureUnlockAndGet, RewardType::Item, RewardType::Buf}) {
    EXPECT_TRUE(QorvReward(type, 1, 1).IsValid(Defines())) << ToInt(type);
    EXPECT_FALSE(QorvReward(type, 777, 1).IsValid(Defines())) << ToInt(type);
  }
}

TEST_F(Granting, ACellCallsFurnitureNewUntilItIsUnlocked) {
  const QorvReward piece(RewardType::FurnitureUnlockAndGet, 7, 5);
  EXPECT_EQ(RewardCellUI::AmountText(piece), Localize("new_furniture"));
  // The same reward value is shown before and after; the text changes because the cell looks up
  // the unlock in the save.
  RewardManager::AddReward(piece);
  EXPECT_EQ(RewardCellUI::AmountText(piece), "×1");
  EXPECT_EQ(RewardCellUI::AmountText({RewardType::Passive, 1, 5}), "+5%");
  EXPECT_EQ(RewardCellUI::AmountText({RewardType::Coin, 0, 3000}), "×3,000");
}

}  // namespace
