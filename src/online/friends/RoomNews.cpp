/*
 * Shows the character that last graduated from another player's room. The server is asked only if
 * the news id stands for a graduation; any other kind of news, a failed read and an answer without
 * a character all lead to the same notice of no data.
 */
#include "online/friends/RoomNews.h"

#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "flow/input/UIManager.h"
#include "online/server/ServerManager.h"
#include "pet/list/CharacterPopup.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/widget/ConnectingUI.h"

namespace {

/// Null on any failure.
Routine<std::shared_ptr<OneCharaData>> FetchLastGraduate(std::string playerId) {
  // Held until the routine returns, so input stays locked during the read and is freed after the
  // connecting sign is hidden.
  const auto lock = Mgr::UI().Locked();
  Mgr::UI().connecting->Show();
  const auto news = co_await Mgr::Server().GetRoomNewsData(playerId);
  Mgr::UI().connecting->Hide();
  co_return news.isError ? nullptr : news.content.lastCharaData;
}

}  // namespace

// The id is taken by value, because the routine is suspended during the read and a reference might
// not last that long.
Routine<> ShowRoomNews(std::string playerId, int newsId, Handle<PopupManager> queue) {
  std::shared_ptr<OneCharaData> graduate;
  if (CachedData::GetRecentNewsHeader(newsId) == RecentNewsType::LastGraduateChara)
    graduate = co_await FetchLastGraduate(playerId);
  if (!graduate) {
    NotificationPopup::Push(*queue, "friend_recentNews_nodata_header", "friend_recentNews_nodata_content");
    co_return;
  }
  const Handle<CharacterNewsDetailPopup> popup = queue->PushStack<CharacterNewsDetailPopup>();
  popup->Setup(graduate);
  popup->InstantiateCharacter(graduate);
  popup->ShowParam(graduate->param);
}
