/*
 * Builds and drives the profile popups for another player and for the player themselves. Both
 * create the shared part with Details and write into it with Fill, so the widgets must be bound by
 * OnCreated before Setup or UpdateInfo runs. Another player's popup changes a follow on the server
 * first and in the cached friend list afterwards, while mutes go into the user save; the opener
 * hears of follow changes through the action given to SetButtonAction. The player's own popup
 * reads the save and leaves changes of name and portrait in public flags for its opener.
 */
#include "online/friends/profile/ProfilePopup.h"

#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "engine/draw/UIImage.h"
#include "engine/text/UIText.h"
#include "engine/widgets/UIButton.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "online/friends/RoomNews.h"
#include "online/friends/menu/NamePlates.h"
#include "online/friends/profile/NameEditPopup.h"
#include "online/friends/profile/ProfileIconSelectPopup.h"
#include "online/server/Connecting.h"
#include "online/server/ServerManager.h"
#include "room/photo/ScreenshotFlow.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/FukidashiPopup.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/popup/general/YesNoPopup.h"
#include "ui/popup/share/ShareSheetUtils.h"
#include "ui/widget/RadarChartUI.h"

using namespace kit;

namespace {

// An id that the table does not hold gives an empty sprite, so callers need no check of their own.
Sprite IconOf(int iconId) {
  const ProfileIconInfo* icon = Defines().profileIconTable.Find(iconId);
  return icon ? icon->iconSprite : Sprite();
}

Widget Stat(std::string_view key, Handle<UIText>& text) {
  return Column({Label(Localize(key), Theme::SmallestText).TextColor(Theme::SoftInk).OneLine(),
                 Label("0", Theme::BodyText).Heavy().OneLine().Literal().Bind(text)})
      .Spacing(2)
      .Padding(12, 10)
      .Plated(Theme::White, 28)
      .Grow();
}

Widget Figure(std::string name, Sprite icon, Handle<UIText>& text, Handle<UIButton>& iconButton) {
  return Row({Icon(std::move(icon), 56).Tappable(name).Bind(iconButton),
              Label("0", Theme::BodyText).Heavy().OneLine().Literal().Bind(text)})
      .Spacing(8);
}

}  // namespace

// Takes 1 of 8, which is 12.5, to 12, and 3 of 8, which is 37.5, to 38. A negative count is taken
// as 0 and an empty catalogue gives 0 instead of a division by zero. The result may pass 100, as
// 30 of 20 gives 150; the upper bound only keeps the cast within the range of int.
int ProfilePopupBase::CompletionPercent(int found, int catalogue) {
  if (catalogue <= 0) return 0;
  const float percent = static_cast<float>(std::max(found, 0)) / static_cast<float>(catalogue) * 100.0f;
  return static_cast<int>(std::nearbyint(std::min(percent, 1e6f)));
}

Widget ProfilePopupBase::Details() {
  const Widget portrait =
      Row({Icon({}, 170).Bind(_userIcon)}).Padding(8).Plated(Theme::Paper, Theme::Round).Hug();
  const Widget head =
      Row({portrait,
           Column({Label("", Theme::BodyText).Heavy().Left().OneLine().Literal().Bind(_roomText),
                   Row({Row({Icon("icon/crown", 56),
                             Label("0", Theme::BodyText).Heavy().OneLine().Literal().Bind(_rankText)})
                            .Spacing(8),
                        Figure("profileFollowers", "icon/friends", _followerText, followerIcon),
                        Figure("profileLikes", "icon/like", _likesText, likeIcon)})
                       .Spacing(22)})
               .Spacing(10)
               .Align(Alignment::Start)
               .Grow()})
          .Spacing(20);
  const Widget stats =
      Row({Stat("friend_profile_completion", _compText), Stat("friend_profile_eaten", _eatQorvText),
           Stat("friend_profile_graduates", _gradTimesText)})
          .Spacing(12);
  return Column({head, RadarChartUI::Make().Bind(_raderChartUI).Scaled(0.8f).Height(400), stats,
                 RecentNewsUI::Make("profileNews").Bind(_recentNewsUI),
                 Note("").Literal().Bind(_createdText)})
      .Spacing(14);
}

// Call it after OnCreated, since it listens to icons bound there. The Main kept here is what the
// news buttons and the shared photo work with later.
void ProfilePopupBase::Setup(Main& main_) {
  main = main_;
  Listen(likeIcon->onClick,
         [this] { OnIconPressed(Localize("friend_likeIcon"), Handle<Node>(likeIcon->node()), true); });
  Listen(followerIcon->onClick, [this] {
    OnIconPressed(Localize("friend_followerIcon"), Handle<Node>(followerIcon->node()), true);
  });
}

void ProfilePopupBase::OnIconPressed(std::string text, Handle<Node> target, bool toDown) {
  popupManager->PushStack<FukidashiPopup>()->Setup(text, *target, toDown);
}

void ProfilePopupBase::Fill(Sprite icon, int rank, std::string roomName, int followers, int likes,
                            const Param& recent, int recentNews, int found, int eaten, int graduations,
                            DateTime created) {
  _userIcon->sprite = std::move(icon);
  _rankText->SetText(CountText(rank));
  _roomText->SetText(roomName);
  _followerText->SetText(CountText(followers));
  _likesText->SetText(CountText(likes));
  _raderChartUI->Show(recent.Normalized(), 0);
  _recentNewsUI->Setup(recentNews);
  _compText->SetText(fmt::format("{}%", CompletionPercent(found, Defines().charaTable.Count())));
  _eatQorvText->SetText(CountText(eaten));
  _gradTimesText->SetText(CountText(graduations));
  // A default DateTime stands for an unknown date and gets its own text instead of a made-up day.
  _createdText->SetText(created == DateTime() ? Localize("friend_profile_null")
                                              : Localize("friend_profile_created_date", created.year(),
                                                         created.month(), created.day()));
}

void ProfilePopup::OnCreated() {
  showClose = true;
  const Widget buttons =
      Row({Button("profileVisit", Localize("friend_visit")).Bind(visitBtn),
           Button("profileFollow", Localize("friend_follow"), Style::Accent).Bind(followBtn),
           Button("profileUnfollow", Localize("friend_unfollow"), Style::Quiet).Bind(removeBtn),
           IconButton("profileMute", "icon/minus", Theme::Paper, 110).Bind(muteBtn),
           IconButton("profileUnmute", "icon/sound", Theme::Sun, 110).Bind(rmvMuteBtn)})
          .Spacing(14)
          .Justify(Alignment::Center);
  Window("profile", {Details(), buttons}).Become(node());
  SetHeader(Localize("friend_profile_header"));
}

// Keeps a share of the user, and the button actions read userInfo when pressed. The visit and mute
// buttons are settled here, but the follow pair is not: the opener has to call SetFollowBtn as
// well.
void ProfilePopup::UpdateInfo(std::shared_ptr<QorvUserInfo> user, bool hasVisitBtn) {
  userInfo = std::move(user);
  const QorvUserInfo& u = *userInfo;
  // One is taken off the character total for the graduates: 5 shows as 4, and 0 stays 0 instead of
  // turning into -1.
  Fill(IconOf(u.profileIconId), u.rank, Localize("friend_roomname", u.UserName()), u.follower, u.likes,
       CharaData::GetRecentQorvParamFromScore(u.recentQorvParam), u.recentNews, u.numberOfFoundChara,
       u.numberOfQorvEat, u.totalCharacter > 0 ? u.totalCharacter - 1 : 0, u.createdDate);
  Listen(followBtn->onClick, [this] { OnFollowBtnClicked(); });
  Listen(removeBtn->onClick, [this] { StartRoutine(RemoveFollow(userInfo)); });
  Listen(muteBtn->onClick, [this] { OnMuteBtnPressed(userInfo); });
  Listen(rmvMuteBtn->onClick, [this] { OnRemoveMuteBtnPressed(userInfo->backendId); });
  visitBtn->node().SetActive(hasVisitBtn);
  ShowMuted(Mgr::Save().user().muteUserIds.contains(u.backendId));
  Listen(_recentNewsUI->detailBtn->onClick, [this] {
    if (main) StartRoutine(ShowRoomNews(userInfo->backendId, userInfo->recentNews, main->popupManager));
  });
}

// Call it after UpdateInfo, which sets userInfo and would write over this text. The user's own
// count is not changed, so a second call replaces the extra likes instead of adding to them.
void ProfilePopup::AddUnsentLikes(int likes) {
  _likesText->SetText(CountText(userInfo->likes, likes));
}

// Either action may be empty, as both are tested before they are called. The visit listener looks
// up _visitAction at the press, so it follows a later change.
void ProfilePopup::SetButtonAction(Action visitAction, Action onFollowChanged) {
  _visitAction = std::move(visitAction);
  _onFollowChanged = std::move(onFollowChanged);
  Listen(visitBtn->onClick, [this] {
    if (_visitAction) _visitAction();
  });
}

void ProfilePopup::SetFollowBtn(bool isFollowUser) {
  followBtn->node().SetActive(!isFollowUser);
  removeBtn->node().SetActive(isFollowUser);
}

void ProfilePopup::ShowMuted(bool isMuted) {
  muteBtn->node().SetActive(!isMuted);
  rmvMuteBtn->node().SetActive(isMuted);
}

// The keys and the action are taken by value because the routine goes on after its caller has
// returned. onYes runs only on a yes, and may be empty.
Routine<> ProfilePopup::Confirm(std::string headerKey, std::string contentKey, Action onYes) {
  const Handle<YesNoPopup> question = popupManager->PushStack<YesNoPopup>();
  question->SetHeader(Localize(headerKey));
  question->SetContent(Localize(contentKey));
  if (co_await question->Answer() && onYes) onYes();
}

// Following a muted player needs a yes first. The mute is lifted in the follow's callback and not
// on the yes itself, so it stays in place until that callback comes.
void ProfilePopup::OnFollowBtnClicked() {
  if (!Mgr::Save().user().muteUserIds.contains(userInfo->backendId)) return FollowUser({});
  StartRoutine(Confirm("friend_confirmFollowMute_header", "friend_confirmFollowMute_content", [this] {
    // The id is copied because the popup may be gone when the answer comes. Then the mute is
    // erased straight from the save, since there are no buttons left to switch.
    FollowUser([self = Handle(*this), id = userInfo->backendId] {
      if (self) {
        self->RemoveMute(id);
      } else if (Mgr::Save().user().muteUserIds.erase(id)) {
        Mgr::Save().Save(SaveFile::User);
      }
    });
  }));
}

void ProfilePopup::FollowUser(Action onSuccess) {
  // The follow may end after this popup: the answer reaches it only while it is there.
  Mgr::Server().FollowUser(userInfo, [self = Handle(*this), onChanged = _onFollowChanged, onSuccess] {
    if (self) self->SetFollowBtn(true);
    // Held as a copy of _onFollowChanged, so the opener is told even after the popup has gone.
    if (onChanged) onChanged();
    if (onSuccess) onSuccess();
  });
}

// The cached list, the buttons and the opener are touched only after the server has agreed, so a
// failure leaves them as they were. MuteUser relies on the returned value to decide whether to go
// on.
Routine<bool> ProfilePopup::RemoveFollow(std::shared_ptr<QorvUserInfo> user) {
  const bool isRemoved = co_await WhileConnecting(Mgr::Server().CencelFollow(user->backendId));
  if (!isRemoved) {
    const auto notice = Mgr::Popup().PushStack<NotificationPopup>();
    notice->SetupLocal("friend_connectError_header", "friend_connectError_content");
    co_return false;
  }
  Mgr::Server().friendList.RemoveFollowUser(*user);
  SetFollowBtn(false);
  if (_onFollowChanged) _onFollowChanged();
  co_return true;
}

void ProfilePopup::OnMuteBtnPressed(std::shared_ptr<QorvUserInfo> user) {
  // Confirm takes a plain action, so the yes starts a second routine; the captured user keeps the
  // data alive until then.
  StartRoutine(Confirm("friend_confirmMute_header", "friend_confirmMute_content",
                       [this, user] { StartRoutine(MuteUser(user)); }));
}

// A followed player is unfollowed first, and if that fails the mute is given up, so this path does
// not leave someone both followed and muted. For a player who is not followed, the test stops
// before any call to the server.
Routine<> ProfilePopup::MuteUser(std::shared_ptr<QorvUserInfo> user) {
  CachedFriendList& cache = Mgr::Server().friendList;
  if (cache.followIds.contains(user->backendId) && !co_await RemoveFollow(user)) co_return;
  cache.RemoveFollowerUser(*user);
  // By id: the lists may hold other copies of the same player.
  std::erase_if(cache.friendCandidateUsers,
                [&](const auto& other) { return other->backendId == user->backendId; });
  // The lists changed whatever was in them, and the opener shows them.
  if (_onFollowChanged) _onFollowChanged();
  // The file is written and the buttons switched only if the insert reports a new id.
  if (Mgr::Save().user().muteUserIds.insert(user->backendId)) {
    Mgr::Save().Save(SaveFile::User);
    ShowMuted(true);
  }
}

void ProfilePopup::OnRemoveMuteBtnPressed(std::string id) {
  StartRoutine(Confirm("friend_confirmRmvMute_header", "friend_confirmRmvMute_content",
                       [this, id] { RemoveMute(id); }));
}

// An id that is not muted changes nothing and causes no write. The follow buttons are left alone,
// because lifting a mute does not bring back a follow that muting removed.
void ProfilePopup::RemoveMute(const std::string& id) {
  if (!Mgr::Save().user().muteUserIds.erase(id)) return;
  Mgr::Save().Save(SaveFile::User);
  ShowMuted(false);
}

void MyProfilePopup::OnCreated() {
  showClose = true;
  const Widget id =
      Row({Label(Localize("friend_roomid", ""), Theme::SmallText).TextColor(Theme::SoftInk).OneLine(),
           Label("", Theme::SmallText).Heavy().OneLine().Literal().Bind(_roomIdText)})
          .Spacing(6);
  const Widget buttons = Row({Button("myFollowers", Localize("friend_followers_header")).Bind(followerBtn),
                              IconButton("myName", "icon/pencil", Theme::Sun, 110).Bind(nameEditBtn),
                              IconButton("myIcon", "icon/profile_icon", Theme::Pink, 110).Bind(iconEditBtn),
                              IconButton("myShare", "icon/share", Theme::Sky, 110).Bind(shareBtn)})
                             .Spacing(14)
                             .Justify(Alignment::Center);
  Window("myProfile", {Details(), id, buttons}).Become(node());
  SetHeader(Localize("friend_myprofile_header"));
}

// The figures come from the local save, except the follower count, which is the size of the cached
// friend list. As in the other profile, the graduates are the total less one and never below 0.
void MyProfilePopup::UpdateInfo() {
  SaveManager& save = Mgr::Save();
  const std::string myId = Mgr::Server().myBackendId();
  Fill(IconOf(save.user().iconId), save.play().rankData.qorvRank,
       Localize("friend_roomname", save.user().LocalizedUserName()),
       static_cast<int>(Mgr::Server().friendList.followerIds.size()), save.user().likes,
       CharaData::GetRecentQorvParamFromScore(save.chara().GetRecentQorvParamScore()),
       save.cached().recentNews, static_cast<int>(save.flag().unlockedCharaSet().size()),
       save.chara().totalOfQorv(), std::max(save.chara().totalMadeCharacterSize() - 1, 0),
       save.user().startDate);
  _roomIdText->SetText(myId);
  Listen(nameEditBtn->onClick, [this] { OnNameEditBtnPressed(); });
  Listen(iconEditBtn->onClick, [this] { OnIconEditBtnPressed(); });
  Listen(shareBtn->onClick, [this, myId] {
    // This lock is released inside onShareClicked, so the two belong together: starting that
    // routine from elsewhere needs a Lock first.
    Mgr::UI().Lock();
    StartRoutine(onShareClicked(myId));
  });
  Listen(_recentNewsUI->detailBtn->onClick, [this, myId] {
    // The news count is read at the press, not when the listener is made, so a later value in the
    // save is used.
    if (main) StartRoutine(ShowRoomNews(myId, Mgr::Save().cached().recentNews, main->popupManager));
  });
}

void MyProfilePopup::SetBtnAction(Action followerAction) {
  Listen(followerBtn->onClick, std::move(followerAction));
}

void MyProfilePopup::OnNameEditBtnPressed() {
  const Handle<NameEditPopup> popup = popupManager->PushStack<NameEditPopup>();
  // The new name is read back from the save, so it has to be stored there before this callback
  // runs. The handle covers the case that the profile closed while the name was being edited.
  popup->Setup(Mgr::Save().user().LocalizedUserName(), [self = Handle(*this)] {
    if (!self) return;
    self->_roomText->SetText(Localize("friend_roomname", Mgr::Save().user().LocalizedUserName()));
    self->isNameChanged = true;
  });
}

void MyProfilePopup::OnIconEditBtnPressed() {
  const Handle<ProfileIconSelectPopup> popup = popupManager->PushStack<ProfileIconSelectPopup>();
  popup->Setup();
  // The choice is picked up when the chooser hides, because it fills in its result fields just
  // before it closes. Hiding without a new choice leaves the portrait and the flags here as they
  // are.
  popup->OnHide(*this, [this, popup] {
    if (!popup || !popup->isIconChanged) return;
    _userIcon->sprite = IconOf(popup->selectedIconId);
    changedIconId = popup->selectedIconId;
    isIconChanged = true;
  });
}

Routine<> MyProfilePopup::onShareClicked(std::string myId) {
  // Gives back the lock taken by the share button. As a destructor it also runs if the routine is
  // destroyed while still waiting for the photo, which would otherwise leave the UI locked.
  struct Unlock {
    ~Unlock() { Mgr::UI().Unlock(); }
  } const unlock;
  // Needs the Main given to Setup. The share text and the sheet are used only if a photo was
  // really taken.
  const bool isTaken = co_await main->screenshotFlow->StartFlowOnlyScreenshot();
  ++Mgr::Save().cached().dailyMission.share;
  Mgr::Audio().PauseGameMusic();
  if (isTaken) ShareSheetUtils::ShareScreenshot(Localize("friend_shareMessage", myId));
  Mgr::Audio().UnPauseGameMusic();
  // Writes the daily count raised above, which until here is changed in memory only.
  Mgr::Save().Save(SaveFile::Cached);
}
