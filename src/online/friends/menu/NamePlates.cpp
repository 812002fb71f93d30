/*
 * Builds and fills the name plates of the friend screens: one kind for other players in a recycled
 * list, one for the player's own room. A plate makes its widgets in OnCreated, gets its callbacks
 * in Setup and its numbers in UpdateInfo. Both kinds embed a RecentNewsUI, which turns a packed
 * news number into a line of text and a picture. Pressing that line starts ShowRoomNews with the
 * number the plate holds at that moment.
 */
#include "online/friends/menu/NamePlates.h"

#include <limits>

#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "engine/draw/UIImage.h"
#include "engine/text/UIText.h"
#include "engine/widgets/UIButton.h"
#include "flow/Mgr.h"
#include "online/friends/RoomNews.h"
#include "online/server/ServerManager.h"
#include "ui/popup/PopupManager.h"

using namespace kit;

namespace {

// The text handle belongs to the caller; binding it here is what later lets UpdateInfo change the
// number.
Widget Figure(Sprite icon, Handle<UIText>& text) {
  return Row({Icon(std::move(icon), 48), Label("0", Theme::SmallText).Heavy().OneLine().Literal().Bind(text)})
      .Spacing(6);
}

Sprite IconOf(int iconId) {
  const ProfileIconInfo* icon = Defines().profileIconTable.Find(iconId);
  return icon ? icon->iconSprite : Sprite();
}

}  // namespace

std::string CountText(int count) {
  return count < 0 ? "-" : fmt::format("{}", count);
}

std::string CountText(int count, int added) {
  if (count < 0) return CountText(count);
  // Added in 64 bits because the sum can pass the top of int: 2147483640 plus 10 gives 2147483647.
  // A negative added counts as 0, so 12 with -3 stays 12.
  const int64_t sum = int64_t{count} + std::max(added, 0);
  return CountText(static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
}

Widget RecentNewsUI::Make(std::string name) {
  return Widget(std::move(name)).Add<RecentNewsUI>();
}

void RecentNewsUI::OnCreated() {
  // Two lines of news and the tallest pal fit inside the pill with a margin above and below.
  const Widget content = Row({Icon({}, 64).Bind(_newsIcon),
                              // At the smallest size already, a line too long for two lines is cut short.
                              Label("", Theme::SmallestText)
                                  .Left()
                                  .Grow()
                                  .Edit<UIText>([](UIText& text) { text.ellipsis = true; })
                                  .Bind(_newsText),
                              Icon("icon/next", 40)})
                             .Spacing(12)
                             .Padding(0, 12)
                             .Grow();
  ButtonOf("newsDetail", {content}, Style::Quiet).Bind(detailBtn).Become(node());
  // Comes last because it writes through the text and icon handles bound by the tree above. It
  // gives the pill something to show until Setup runs.
  SetFailedValue();
}

// The body packs two keys in decimal: the last four digits pick the chara and the three before
// them the news. A body of 120045 gives chara 45 and news 12. Another header, or a key missing
// from its table, falls through to the line for no news.
void RecentNewsUI::Setup(int recentNews) {
  const int body = CachedData::GetRecentNewsBody(recentNews);
  if (CachedData::GetRecentNewsHeader(recentNews) == RecentNewsType::LastGraduateChara) {
    const CharaTemplate* chara = Defines().charaTable.Get(body % 10'000);
    const LastCharaNews* news = Defines().lastcharaNewsTable.Find(body / 10'000 % 1'000);
    if (chara && news) {
      _newsText->SetText(Localize(news->newsKey(), chara->info.defaultName()));
      _newsIcon->sprite = chara->info.basicSprite;
      return;
    }
  }
  SetFailedValue();
}

void RecentNewsUI::SetFailedValue() {
  _newsText->SetText(Localize("friend_noRecentNews"));
  // The chara under key 0 lends its picture when there is no news; without that entry the icon is
  // left empty.
  const CharaTemplate* first = Defines().charaTable.Get(0);
  _newsIcon->sprite = first ? first->info.basicSprite : Sprite();
}

void NamePlateCellUI::OnCreated() {
  const Widget portrait =
      Row({Icon({}, 150).Bind(_userIcon)}).Padding(6).Plated(Theme::Paper, Theme::Round).Hug();
  const Widget badge = Row({Icon("icon/friends", 36),
                            Label(Localize("friend_followEachOther"), Theme::SmallestText).OneLine()})
                           .Spacing(4)
                           .Padding(14, 4)
                           .Plated(Theme::Mint, Theme::Round)
                           .Hug()
                           .Bind(_followerBadge);
  const Widget top =
      Row({Label("", Theme::BodyText).Heavy().Left().OneLine().Literal().Grow().Bind(_roomNameText), badge})
          .Spacing(10);
  const Widget figures = Row({Figure("icon/crown", _rankText), Figure("icon/friends", _followerText),
                              Figure("icon/like", _likeText),
                              Label("", Theme::SmallestText)
                                  .TextColor(Theme::SoftInk)
                                  .OneLine()
                                  .Right()
                                  .Grow()
                                  .Bind(_statusText)})
                             .Spacing(18);
  const Widget right =
      Column({top, figures, RecentNewsUI::Make("cellNews").Bind(_recentNewsUI)}).Spacing(8).Grow();
  const Widget buttons = Column({IconButton("visit", "icon/home", Theme::Sun, 104).Bind(_visitBtn),
                                 IconButton("detail", "icon/profile", Theme::Paper, 88).Bind(_detailBtn)})
                             .Spacing(12);
  // The plate is 16 shorter than Size, 284 instead of 300, which leaves that much of the cell's
  // height free.
  Row({portrait, right, buttons})
      .Spacing(18)
      .Padding(24, 18)
      .Plated(Theme::White, 36, Theme::Lip)
      .Size(Size.x, Size.y - 16)
      .Become(node());
}

// Runs again whenever a list updates the cell. The callbacks are replaced on every call, but the
// listeners are attached once and read the members when pressed, so one press acts once and for
// the player now shown.
void NamePlateCellUI::Setup(VisitAction onVisit, DetailAction onDetail, Handle<PopupManager> queue) {
  _onVisit = std::move(onVisit);
  _onDetail = std::move(onDetail);
  _queue = queue;
  if (std::exchange(_isPrepared, true)) return;
  Listen(_visitBtn->onClick, [this] {
    if (userInfo && _onVisit) _onVisit(userInfo->backendId);
  });
  Listen(_detailBtn->onClick, [this] {
    if (userInfo && _onDetail) _onDetail(userInfo);
  });
  Listen(_recentNewsUI->detailBtn->onClick, [this] {
    if (userInfo && _queue)
      Mgr::GS().StartRoutine(ShowRoomNews(userInfo->backendId, userInfo->recentNews, _queue));
  });
}

// The user must not be null, as it is read at once. Keeping the pointer in userInfo is what ties
// the buttons to the player on the plate.
void NamePlateCellUI::UpdateInfo(std::shared_ptr<QorvUserInfo> user) {
  userInfo = std::move(user);
  _userIcon->sprite = IconOf(userInfo->profileIconId);
  _roomNameText->SetText(Localize("friend_roomname", userInfo->UserName()));
  _rankText->SetText(CountText(userInfo->rank));
  _followerText->SetText(CountText(userInfo->follower));
  _likeText->SetText(CountText(userInfo->likes));
  _recentNewsUI->Setup(userInfo->recentNews);
  // The badge means that the following goes both ways, so one tag without the other hides it.
  _followerBadge->SetActive(userInfo->HasTag(QorvUserInfo::FollowerTag) &&
                            userInfo->HasTag(QorvUserInfo::FollowTag));
  // Half an hour reads as just now, 5 hours as recent and exactly 24 as a while ago. A login
  // stamped later than the server clock gives negative hours and also reads as just now.
  const double hours = (Mgr::Server().Now_Utc() - userInfo->lastLogin).totalHours();
  _statusText->SetText(Localize(hours < 1    ? "friend_login_justnow"
                                : hours < 24 ? "friend_login_recent"
                                             : "friend_login_awhileago"));
}

void MyNamePlate::OnCreated() {
  const Widget portrait =
      Row({Icon({}, 170).Bind(_profileIcon)}).Padding(8).Plated(Theme::Paper, Theme::Round).Hug();
  const Widget id =
      Row({Label("", Theme::SmallText).TextColor(Theme::SoftInk).OneLine().Literal().Bind(_roomId),
           IconButton("copyId", "icon/copy", Theme::Paper, 72).Bind(copyBtn)})
          .Spacing(8);
  const Widget figures = Row({Figure("icon/friends", _follower), Figure("icon/like", _like)}).Spacing(24);
  const Widget text =
      Column({Label("", Theme::BodyText).Heavy().Left().OneLine().Literal().Bind(_roomName), id, figures})
          .Spacing(6)
          .Align(Alignment::Start)
          .Grow();
  const Widget buttons = Column({IconButton("editProfile", "icon/pencil", Theme::Sun, 96).Bind(editBtn),
                                 IconButton("shareId", "icon/share", Theme::Sky, 96).Bind(shareBtn)})
                             .Spacing(12);
  Column({Row({portrait, text, buttons}).Spacing(18), RecentNewsUI::Make("myNews").Bind(_recentNewsUI)})
      .Spacing(12)
      .Padding(26, 20)
      .Plated(Theme::Peach, Theme::Corner, Theme::Lip)
      .Become(node());
}

// Attaches listeners on each call, so call it once per plate, as the friend panel does behind
// _isSetup. The three id actions are called without a check and have to be set, while an empty
// queue just leaves the news button idle.
void MyNamePlate::Setup(std::string roomName, std::string myId, IdAction onCopy, IdAction onShare,
                        IdAction onEdit, Handle<PopupManager> queue) {
  _myId = std::move(myId);
  UpdateName(std::move(roomName));
  _roomId->SetText(Localize("friend_roomid", _myId));
  Listen(copyBtn->onClick, [this, onCopy] { onCopy(_myId); });
  Listen(shareBtn->onClick, [this, onShare] { onShare(_myId); });
  Listen(editBtn->onClick, [this, onEdit] { onEdit(_myId); });
  Listen(_recentNewsUI->detailBtn->onClick, [this, queue] {
    if (queue) Mgr::GS().StartRoutine(ShowRoomNews(_myId, _recentNews, queue));
  });
}

void MyNamePlate::UpdateInfo(int followers, int likes, int recentNews) {
  _follower->SetText(CountText(followers));
  _like->SetText(CountText(likes));
  // Kept for the news button, whose listener reads it when pressed and so opens the news last
  // shown here.
  _recentNews = recentNews;
  _recentNewsUI->Setup(recentNews);
}

void MyNamePlate::UpdateIconSprite(Sprite icon) {
  _profileIcon->sprite = std::move(icon);
}

void MyNamePlate::UpdateName(std::string roomName) {
  _roomName->SetText(roomName);
}
