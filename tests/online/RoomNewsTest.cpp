/*
 * Asks for the player's own room news before and after a graduate is uploaded, and checks which
 * popup answers.
 */
#include "online/friends/RoomNews.h"

#include "online/server/ServerManager.h"
#include "pet/list/CharacterPopup.h"
#include "support/OnlineTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

using RoomNews = OnlineTest;

TEST_F(RoomNews, ShowsTheGraduateOrSaysThereIsNone) {
  LogIn();
  Mgr::Save().cached().SetRecentNews(RecentNewsType::LastGraduateChara, 1);
  const auto show = [] {
    return ShowRoomNews(Mgr::Server().myBackendId(), Mgr::Save().cached().recentNews, Mgr::Popup());
  };
  Await(show());
  EXPECT_TRUE(Mgr::Popup().current().As<NotificationPopup>());

  Await(Mgr::Server().UpdateRoomNewsData(Mgr::Save().chara().AddNewCharacter(true)));
  Await(show());
  EXPECT_TRUE(Mgr::Popup().current().As<CharacterNewsDetailPopup>());
  Seconds(1);
  // A count above zero would leave the UI locked after the popup has settled.
  EXPECT_EQ(Mgr::UI().lockCount(), 0);
}

}  // namespace
