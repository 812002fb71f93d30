/*
 * Checks the shop's rules on a new game's save: payment with a gem top-up, upgrade offers, ad
 * amounts, the order of the furniture list and the text of two cells. The `Shop` fixture sets the
 * balances, and the rules then work on that same SaveManager. The crash test goes further: it buys
 * in memory, saves through a disk that gives out after a set number of operations, and reads the
 * folder back with a second SaveManager.
 */
#include "store/shop/ShopCellUI.h"
#include "store/shop/ShopRules.h"

#include <set>

#include "core/save/SaveJournal.h"
#include "engine/files/Paths.h"
#include "pet/reward/RewardManager.h"
#include "support/GameTest.h"

namespace {

/// Lets so many operations through, like a game that is killed.
class DyingDisk : public FileSystem {
public:
  // Use(this) makes this object the file system in use until the destructor calls Use(nullptr).
  // Its scope therefore has to close before the saved files are read back.
  explicit DyingDisk(int operations) : _left(operations) { Use(this); }
  ~DyingDisk() override { Use(nullptr); }

  // Below zero, not at zero: a disk given 3 operations that is asked for exactly 3 ends at 0 and
  // has not died.
  bool hasDied() const { return _left < 0; }

  void Write(const Path& path, std::string_view bytes, Flush) override {
    // Spending comes before the real write, so the operation that fails leaves nothing on the
    // disk.
    Spend();
    FileSystem::Write(path, bytes, Flush::No);
  }
  void Rename(const Path& from, const Path& to) override {
    Spend();
    FileSystem::Rename(from, to);
  }
  void Remove(const Path& path) override {
    Spend();
    FileSystem::Remove(path);
  }

private:
  void Spend() {
    // With 2 operations the count goes to 1, to 0, then to -1, where the third call throws. Later
    // calls throw as well, so nothing can be written after the death.
    if (--_left < 0) throw FileError("the disk is gone");
  }

  int _left;
};

class Shop : public GameTest {
protected:
  SaveManager& save = Mgr::Save();

  void StartWith(int coins, int gems) {
    save.InitAllData();
    save.inplay().coin = coins;
    save.item().SetGem(gems);
  }

  static ShopItem Sofa() {
    return MakeFurnitureOffer(ShopItemType::Furniture, *Defines().furniture.GetInfo(0));
  }
};

TEST_F(Shop, ATopUpRoundsUpAndTakesEveryCoin) {
  // One gem covers up to 200 missing coins and a part counts as a whole: 200 short costs one gem,
  // 201 short costs two.
  for (const auto [shortfall, gems] : {std::pair{1, 1}, {150, 1}, {200, 1}, {201, 2}}) {
    StartWith(Sofa().price - shortfall, 10);
    EXPECT_EQ(ShopRules::TopUpGems(Sofa(), save), gems);
    ShopRules::Pay(Sofa(), gems, save);
    // What a gem is worth beyond the shortfall is not given back as coins. With 1 coin missing,
    // one gem is still taken and the balance ends at 0, not 199.
    EXPECT_EQ(save.inplay().coin, 0);
    EXPECT_EQ(save.item().gem(), 10 - gems);
  }
}

TEST_F(Shop, ADeathAtAnyWriteLeavesBothPriceAndGoodsOrNeither) {
  const ShopItem upgrade = ShopRules::NextUpgrade(ShopItemType::BigRoom, {});
  const struct {
    ShopItem item;
    int coins;
    std::function<bool(SaveManager&)> hasGoods;
  } cases[] = {
      {Sofa(), 9000, [](SaveManager& disk) { return disk.item().GetSizeOfFurniture(0) == 1; }},
      {upgrade, 9000, [](SaveManager& disk) { return disk.play().passive.maxSizeOfRoom == 11; }},
      {upgrade, 10, [](SaveManager& disk) { return disk.play().passive.maxSizeOfRoom == 11; }},
      {ShopRules::RowOf(230), 10, [](SaveManager& disk) { return disk.inplay().coin > 10; }},
  };
  for (const auto& [item, coins, hasGoods] : cases) {
    // Starts with a disk that fails at once and allows one more operation per round, until a save
    // gets through whole. That way the death falls on each operation in turn, however many the
    // save needs.
    for (int operations = 0, hasDied = true; hasDied; ++operations) {
      StartWith(coins, 500);
      // Puts the state before the purchase on the disk, while the normal file system is still in
      // use. An early death must leave exactly this state to be found.
      save.SaveAllData();
      // Worked out before the reward is added, because the goods of the last case are coins and
      // would change the balance being judged.
      const int topUp = ShopRules::CanPay(item, save) ? 0 : ShopRules::TopUpGems(item, save);
      RewardManager::AddReward(item.ToReward());
      ShopRules::Pay(item, topUp, save);
      {
        const DyingDisk disk(operations);
        // No FileError is caught here, so SavePurchase has to deal with a dead disk itself; one
        // that escaped would fail the test.
        ShopRules::SavePurchase(save);
        hasDied = disk.hasDied();
      }
      // A separate manager on the same folder, since `save` already holds both price and goods in
      // memory and would hide a loss.
      SaveManager onDisk(Paths::data());
      ASSERT_TRUE(SaveJournal::Finish(onDisk));
      // Either currency counts as payment. In the last case the coins go up, so there only the
      // drop below 500 gems can show that the price was taken.
      const bool hasPaid = onDisk.inplay().coin < coins || onDisk.item().gem() < 500;
      EXPECT_EQ(hasPaid, hasGoods(onDisk)) << item.itemName() << " after " << operations;
      // Without this, a save that wrote nothing at all would pass, having neither price nor goods.
      EXPECT_TRUE(hasPaid || hasDied);
    }
  }
}

TEST_F(Shop, AnUpgradeOffersTheNextLevelAndAtItsCapTheLast) {
  // Level 7 is the last one offered: a player at level 8 still gets the row of 7, not one past the
  // end.
  for (const auto [level, offered] : {std::pair{0, 0}, {7, 7}, {8, 7}})
    EXPECT_EQ(ShopRules::NextUpgrade(ShopItemType::NiceRoom, {.levelOfNiceRoom = level}).levelNumber,
              offered);
}

TEST_F(Shop, AnAdPaysFromHalfItsValueToHalfAsMuchAgain) {
  ShopItem ad = ShopRules::RowOf(ShopRules::AdGemsId);
  ad.value = 5;
  std::set<int> amounts;
  // 200 draws make it all but certain that each of the six amounts turns up, and the fixture's
  // fixed seed makes the draws repeat from run to run.
  for (int i = 0; i < 200; ++i) amounts.insert(ShopRules::DrawAdAmount(ad));
  // Half of 5 is rounded down to 2, so the range is 5 - 2 = 3 short of nothing less than 2 and
  // reaches 5 + 2 = 7.
  EXPECT_EQ(amounts, (std::set{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(ShopRules::DrawAdAmount(ShopRules::RowOf(ShopRules::AdItemId)), 1);
}

TEST_F(Shop, UnlockedFurnitureComesFirstAndHiddenPiecesOnlyOnceUnlocked) {
  const auto chairs = [&] {
    std::vector<int> ids;
    for (const FurnitureInfo* piece : ShopRules::ListFurniture(FurnitureType::Chair, save.flag()))
      ids.push_back(piece->id);
    return ids;
  };
  // The cushions, an errand's find, follow the chairs that a rank opens.
  EXPECT_EQ(chairs(), (std::vector{0, 10, 18, 22, 30, 40, 50}));
  // Piece 59 was absent from the first list and appears once unlocked. It is unlocked before 22
  // but listed after it, so the order of unlocking plays no part.
  save.flag().UnlockFurniture(59);
  save.flag().UnlockFurniture(22);
  EXPECT_EQ(chairs(), (std::vector{0, 22, 59, 10, 18, 30, 40, 50}));

  // Among every kind, the locked ones come by the rank that opens them, and the prizes after them.
  const auto everything = ShopRules::ListFurniture(static_cast<FurnitureType>(0x1FFFF), save.flag());
  std::vector<int> ranks;
  std::vector<bool> prizes;
  for (const FurnitureInfo* piece : everything) {
    if (save.flag().IsFurnitureUnlock(piece->id)) continue;
    // False sorts before true, so `prizes` is in order only if no piece opened by rank follows a
    // prize.
    prizes.push_back(piece->unlockType != UnlockType::QorvRank);
    if (!prizes.back()) ranks.push_back(piece->unlockValue);
  }
  // An empty or tiny list would count as sorted, so this keeps the next checks from passing for
  // nothing.
  EXPECT_GT(ranks.size(), 10U);
  EXPECT_TRUE(std::ranges::is_sorted(ranks));
  EXPECT_TRUE(std::ranges::is_sorted(prizes));
  EXPECT_EQ(std::ranges::count(prizes, true), 16)
      << "three mission prizes, three errand finds, six fortune prizes and four stamp-card prizes";
}

TEST(ShopAdCell, CountsDownMinutesOfTheHourAndShowsZeroToo) {
  EXPECT_EQ(ShopAdCellUI::CoolTimeText(TimeSpan::FromSeconds(59)), "00:59");
  EXPECT_EQ(ShopAdCellUI::CoolTimeText(TimeSpan::FromSeconds(0)), "00:00");
  EXPECT_EQ(ShopAdCellUI::CoolTimeText(TimeSpan::FromMinutes(90) + TimeSpan::FromSeconds(5)), "30:05")
      << "the whole hours are not shown";
  // Zero still shows as a time, but a wait that is already over gives an empty text.
  EXPECT_EQ(ShopAdCellUI::CoolTimeText(TimeSpan::FromSeconds(-1)), "");
}

/// Shows the cell's header text to the test.
class PeekedCell : public ShopCellUI {
public:
  const Node& header() const { return headerText->node(); }
};

TEST_F(Shop, ALongCellNameIsSetSmallerAndRaisedInItsBand) {
  PeekedCell& cell = scene.AddChild("cell").Add<PeekedCell>();
  const Vec2 at = cell.header().anchoredPosition();
  cell.SetHeader("Sofa");
  EXPECT_EQ(cell.header().anchoredPosition().y, at.y) << "a short name stays where it is";
  cell.SetHeader("Reading lamp");
  const Node& header = cell.header();
  // The top edge rises 10 above the band's top, room for a second line; the bottom edge stays.
  EXPECT_FLOAT_EQ(header.anchoredPosition().y + header.sizeDelta().y * (1 - header.pivot().y), 10);
}

}  // namespace
