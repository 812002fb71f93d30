/*
 * Runs two QorvUtils flows against the online fixture: opening a prefilled report form, whose URL
 * is caught through Browser::onOpen, and showing a room's latest news, which answers with one
 * popup or another depending on what the server holds.
 */
#include "engine/files/Browser.h"
#include "online/server/ServerManager.h"
#include "pet/list/CharacterPopup.h"
#include "pet/utils/QorvUtils.h"
#include "support/OnlineTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

namespace {

using QorvUtilsFlows = OnlineTest;

TEST_F(QorvUtilsFlows, AReportCannotBreakOutOfItsFormField) {
  DefineManager defines;
  defines.config.formUrlEn = "https://example.test/form";
  defines.config.formFieldIds = {"a", "b", "c", "d", "user", "message"};
  std::string opened;
  const Connection browser = Browser::onOpen().Connect([&](std::string_view url) { opened = url; });
  QorvUtils::OpenFormURL("ME", "x&user=é\n");
  EXPECT_TRUE(opened.starts_with("https://example.test/form?a=")) << opened;
  // Percent-encoding keeps the typed text inside the message field: & becomes %26, = becomes %3D,
  // é its two UTF-8 bytes %C3%A9 and the newline %0A.
  EXPECT_TRUE(opened.ends_with("&user=ME&message=x%26user%3D%C3%A9%0A")) << opened;
}

TEST_F(QorvUtilsFlows, RoomNewsShowsTheGraduateOrSaysThereIsNone) {
  LogIn();
  Mgr::Save().cached().SetRecentNews(RecentNewsType::LastGraduateChara, 1);
  const auto show = [] {
    return QorvUtils::ShowRoomNews(Mgr::Server().myBackendId(), Mgr::Save().cached().recentNews,
                                   Mgr::Popup());
  };
  Await(show());
  EXPECT_TRUE(Mgr::Popup().current().As<NotificationPopup>());

  // Until this upload the save names a kind of news for which the server has no data.
  Await(Mgr::Server().UpdateRoomNewsData(Mgr::Save().chara().AddNewCharacter(true)));
  Await(show());
  EXPECT_TRUE(Mgr::Popup().current().As<CharacterNewsDetailPopup>());
  Seconds(1);
  EXPECT_EQ(Mgr::UI().lockCount(), 0);
}

}  // namespace
