#include <gmock/gmock.h>

#include "backend/Service.h"
#include "flow/main/Main.h"
#include "online/gifts/GiftBoxPopup.h"
#include "online/gifts/GiftBoxRowUI.h"
#include "online/gifts/GiftClaims.h"
#include "pet/reward/RewardManager.h"
#include "support/OnlineTest.h"
#include "ui/popup/PopupManager.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// Ann's gift box, open on the embedded service, whose clock the test moves.
class GiftBoxTest : public OnlineTest {
protected:
  GiftBoxTest() : ann(LogIn()) {
    Scenes::Load("base");
    Frames(2);
    rewards = Scenes::Find<Main>()->rewardManager;
    room = Scenes::Find<Main>()->popupManager;
  }

  void Give(const char* itemId, std::optional<TimeSpan> keeps) {
    backend::Service({world.database(), world.content()})
        .GiveGift(
            ann, itemId,
            keeps ? std::optional(static_cast<backend::UnixTime>((Clock::UtcNow() + *keeps).unixSeconds()))
                  : std::nullopt);
  }

  void OpenBox() {
    box = room->PushStack<GiftBoxPopup>();
    box->Setup(Await(GiftClaims::Fetch()).content, rewards);
    Seconds(1);
  }

  /// Taps the row's button, and gives the words of what the box shows in front of it, closing each.
  std::string OpenRow(int index) {
    box->node().GetAllInChildren<GiftBoxRowUI>().at(index)->OnReceivePressed();
    std::string told;
    for (int popup = 0; popup < 10; ++popup) {
      Seconds(1);
      const auto front = Mgr::Popup().current() ? Mgr::Popup().current() : room->current();
      if (front == box) break;
      for (const auto& text : front->node().GetAllInChildren<UIText>()) told += text->text() + "\n";
      front->OnOkPressed();
    }
    return told;
  }

  std::string Rows() {
    std::string rows;
    for (const auto& text : box->node().GetAllInChildren<UIText>()) rows += text->text() + "\n";
    return rows;
  }

  std::string ann;
  Handle<RewardManager> rewards;
  Handle<PopupManager> room;
  Handle<GiftBoxPopup> box;
  SaveManager& save = Mgr::Save();
};

TEST_F(GiftBoxTest, TheBoxFollowsTheServerAsGiftsAreOpenedOrRunOut) {
  Give("gem_pouch", TimeSpan::FromDays(2));
  Give("gem_pouch", TimeSpan::FromHours(1));
  Give("coin_purse", std::nullopt);
  OpenBox();
  ASSERT_EQ(box->node().GetAllInChildren<GiftBoxRowUI>().size(), 3U);
  const int gems = save.item().gem(), coins = save.inplay().coin;

  // The back end opens the pouch that runs out first, whichever row was tapped.
  EXPECT_THAT(OpenRow(0), HasSubstr("100"));
  EXPECT_EQ(save.item().gem(), gems + 100);
  EXPECT_THAT(Rows(), HasSubstr("2026/03/07 19:08"));
  EXPECT_THAT(Rows(), Not(HasSubstr("2026/03/05 20:08")));

  // The other pouch runs out while the box is open: the player is told, and it leaves the box.
  Clock::Advance(TimeSpan::FromDays(3));
  EXPECT_THAT(OpenRow(0), HasSubstr("no longer here"));
  EXPECT_EQ(box->node().GetAllInChildren<GiftBoxRowUI>().size(), 1U);
  EXPECT_THAT(Rows(), HasSubstr("A jingling purse"));
  EXPECT_EQ(save.item().gem(), gems + 100);
  EXPECT_THAT(save.flag().strFlags, Not(testing::Contains(testing::StartsWith("giftClaim:"))));

  // Nor does a later look at the box give it.
  Await(GiftClaims::Fetch());
  EXPECT_EQ(save.item().gem(), gems + 100);
  EXPECT_EQ(save.inplay().coin, coins);
}

}  // namespace
