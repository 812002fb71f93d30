#include <gmock/gmock.h>

#include "core/save/QorvPrefs.h"
#include "flow/main/Main.h"
#include "store/shop/QorvPurchaseManager.h"
#include "store/shop/ShopRules.h"
#include "support/OnlineTest.h"
#include "ui/popup/PopupManager.h"

namespace {

/// Two pages of the shop in the room, each with the purchases of its own.
class PurchasePagesTest : public OnlineTest {
protected:
  PurchasePagesTest() {
    main = BootIntoRoom({}, true);
    for (Handle<QorvPurchaseManager>* page : {&first, &second}) {
      *page = main->node().AddChild("page").Add<QorvPurchaseManager>();
      (*page)->SetMain(*main, /*isPagesOwn=*/true);
    }
    Mgr::Save().item().AddGem(100);
  }

  Handle<Main> main;
  Handle<QorvPurchaseManager> first, second;
};

TEST_F(PurchasePagesTest, APurchaseRunningOnOnePageNeitherBlocksNorShowsOnAnother) {
  const int gems = Mgr::Save().item().gem();
  // The redraw ticket's reward popup keeps the first page's purchase running until it is closed.
  first->OnBuyClecked(ShopRules::RowOf(3), nullptr);
  Frames(2);
  ASSERT_EQ(first->currentStatus(), QorvPurchaseManager::Status::Purchasing);
  EXPECT_EQ(second->currentStatus(), QorvPurchaseManager::Status::Idle);
  EXPECT_EQ(Mgr::Purchase().currentStatus(), QorvPurchaseManager::Status::Idle);

  bool isBought = false;
  second->OnBuyClecked(ShopRules::RowOf(2), [&](const ShopItem&) { isBought = true; });
  Frames(2);
  EXPECT_TRUE(isBought);
  EXPECT_EQ(Mgr::Save().item().gem(), gems - 10 - 30);

  // The first page's own second tap is still refused while its purchase runs.
  first->OnBuyClecked(ShopRules::RowOf(3), nullptr);
  Frames(2);
  EXPECT_EQ(Mgr::Save().item().gem(), gems - 10 - 30);
}

}  // namespace
