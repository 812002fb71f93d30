/*
 * Runs the friend menu, from listing recommended and followed players to starting visits.
 * OnActivate draws from the cached friend list at once or goes through WaitForFetch, which shows a
 * message until the cache is ready or time runs out. UpdateUI rebuilds the rows, with a shuffled
 * pick of candidates first and the followed players after them. Plates and popups call back into
 * the panel. Visits by id and at random both record their choice in the state data and meet in
 * VisitFlow, which fades out and changes the game state.
 */
#include "online/friends/menu/FriendMenuPanelUI.h"

#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "engine/routine/Waits.h"
#include "engine/text/UIText.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/UIButton.h"
#include "engine/window/Device.h"
#include "flow/Mgr.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "online/friends/menu/FollowerPopup.h"
#include "online/friends/menu/NamePlates.h"
#include "online/friends/profile/ProfilePopup.h"
#include "online/server/Connecting.h"
#include "online/server/ServerErrorPopup.h"
#include "online/server/ServerManager.h"
#include "store/shop/ShopItemClickHandler.h"
#include "store/shop/ShopItemInnerPanelUI.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/MenuPanelUI.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/popup/general/YesNoPopup.h"
#include "ui/popup/share/ShareSheetUtils.h"
#include "ui/widget/InfiniteScroll.h"

using namespace kit;

namespace {

constexpr float FetchWaitSeconds = 5;
constexpr float FadeOutSeconds = 1;
constexpr int PooledRows = 5;

std::string RoomName() {
  return Localize("friend_roomname", Mgr::Save().user().LocalizedUserName());
}

Sprite MyIcon() {
  const ProfileIconInfo* icon = Defines().profileIconTable.Find(Mgr::Save().user().iconId);
  return icon ? icon->iconSprite : Sprite();
}

}  // namespace

void AddFavoriteListButton::OnCreated() {
  ButtonOf("followLimitPlus", {Icon("icon/plus", 44), Label(Localize("friend_follow_more")).OneLine()},
           Style::Accent)
      .Height(96)
      .Bind(button)
      .Become(node());
  Listen(button->onClick, [this] { OnPressed(); });
}

void AddFavoriteListButton::OnPressed() {
  // The current level picks the shop row, capped one below the maximum: were MaxFavoriteList 10,
  // level 3 would ask for row 3 and level 10 for row 9.
  const int level = std::min(Mgr::Save().play().shop.levelOfFavoriteList, ShopData::MaxFavoriteList - 1);
  const ShopItem* row = Defines().shopItemTable.Find(ShopItemType::FavoriteList, level);
  if (!row) return Log::Error("No shop row sells a longer follow list at level {}", level);
  const Handle<Main> main = Scenes::Find<Main>();
  // The callback may run when the button is gone, so it keeps a checked handle to it. The shop
  // page and the friend panel are looked up only then, since either may be absent.
  ShopItemClickHandler::HandleItemClick(*row, *main, [self = Handle(*this), main](const ShopItem&) {
    if (const auto page = Scenes::Find<ShopItemInnerPanelUI>()) page->UpdateAllCellUI();
    if (self) self->Hide();
    if (const auto panel = main->menuUI().menuPanelUI->PanelAt<FriendMenuPanelUI>(MenuIndex::Friend))
      panel->UpdateFavoriteListNumber();
  });
}

void AddFavoriteListButton::Hide() {
  if (Mgr::Save().play().shop.levelOfFavoriteList >= ShopData::MaxFavoriteList) node().SetActive(false);
}

const UserInfoList& FriendMenuPanelUI::followUsers() const {
  return Mgr::Server().friendList.followUsers;
}

UserInfoList& FriendMenuPanelUI::followCandidates() const {
  return Mgr::Server().friendList.friendCandidateUsers;
}

void FriendMenuPanelUI::OnCreated() {
  // On a 16:9 screen the panel stops just below the header's coins, as the shop does, instead of cutting them
  // in half.
  menuHeight = 1450;
  const Widget search =
      Row({Field("friendSearch", Localize("friend_search_hint"), 32).Grow().Bind(searchInputField),
           IconButton("friendSearchButton", "icon/search", Theme::Sky, 104).Bind(searchBtn)})
          .Spacing(14);
  const Widget follows = Row({Icon("icon/passive_follow", 56),
                              Label("", Theme::BodyText).Heavy().OneLine().Literal().Bind(_followNumberText),
                              Box().Named("followNumber").Bind(_followNumber).Grow(),
                              Widget("followLimit").Add<AddFavoriteListButton>().Bind(addFavoriteListButton)})
                             .Spacing(12);
  const Widget list =
      RecyclingList("friendList", Box().Add<NamePlateCellUI>(), PooledRows).Bind(infiniteScroll);
  // The note that I follow nobody heads the list, above the recommended players, and gives its room back when
  // it hides.
  const Widget followed = Column({Column({Gap(18), Note(Localize("friend_nofollow"))})
                                      .Named("noFollowText")
                                      .Bind(_noFollowText)
                                      .Hidden(),
                                  list.Bind(_list).Grow()})
                              .Spacing(16);
  const Widget serverError = Note(Localize("connecting"))
                                 .Bind(_serverErrorLabel)
                                 .Named("serverErrorText")
                                 .Bind(_serverErrorText)
                                 .Fill(Insets::All(40))
                                 .Hidden();
  // The message lies over the list in the same box, so ShowList and _serverErrorText between them
  // decide which of the two is seen.
  Frame({Widget("myPlate").Add<MyNamePlate>().Bind(myNamePlate), search, follows,
         Box({followed.Fill(), serverError}).Backed(Theme::Cream, 40).Grow(),
         Button("randomVisit", Localize("friend_random_visit"), Style::Accent).Bind(rndVisitBtn)})
      .Become(node());
}

// Returns false when the base Setup does, leaving _isSetup untouched so that a later call can try
// again. Once it has run, further calls return true without adding the button listeners a second
// time.
bool FriendMenuPanelUI::Setup() {
  if (!EachMenuPanelUI::Setup()) return false;
  if (std::exchange(_isSetup, true)) return true;
  const Handle<FriendMenuPanelUI> self(*this);
  myNamePlate->Setup(
      RoomName(), Mgr::Server().myBackendId(),
      [self](const std::string& id) {
        if (self) self->OnCopyBtnPressed(id);
      },
      [self](const std::string& id) {
        if (self) self->OnShareBtnPressed(id);
      },
      [self](const std::string& id) {
        if (self) self->OnEditBtnPressed(id);
      },
      main().popupManager);
  myNamePlate->UpdateIconSprite(MyIcon());
  Listen(rndVisitBtn->onClick, [this] { VisitRandomUser(); });
  Listen(searchBtn->onClick, [this] { OnSearchBtnPressed(); });
  return true;
}

// Calls Setup on every activation, which does its work once. A cache still being fetched, or one
// without a success, goes to WaitForFetch; otherwise the list is shown straight away.
void FriendMenuPanelUI::OnActivate() {
  EachMenuPanelUI::OnActivate();
  Setup();
  const CachedFriendList& cache = Mgr::Server().friendList;
  if (cache.isFetching() || !cache.isCacheSuccess()) {
    StartRoutine(WaitForFetch());
    return;
  }
  _serverErrorText->SetActive(false);
  ShowList(true);
  UpdateUI();
  if (followCandidates().empty()) StartRoutine(FillRecommendations());
}

Routine<> FriendMenuPanelUI::FillRecommendations() {
  // UpdateUI moves the new rooms into the empty candidate list; when FillStock yields false the
  // screen stays as it is.
  if (co_await Mgr::Server().userCandidates.FillStock()) UpdateUI();
}

void FriendMenuPanelUI::ShowList(bool isShown) {
  _list->SetActive(isShown);
}

void FriendMenuPanelUI::ShowServerError(std::string_view textKey) {
  _serverErrorLabel->SetText(Localize(textKey));
  _serverErrorText->SetActive(true);
}

Routine<> FriendMenuPanelUI::WaitForFetch() {
  {
    const Connecting connecting;
    ShowList(false);
    _noFollowText->SetActive(false);
    ShowServerError("connecting");
    CachedFriendList& cache = Mgr::Server().friendList;
    // A fetch already under way is waited for rather than started again; only an idle cache
    // without a success gets a new CacheBothList.
    if (!cache.isFetching() && !cache.isCacheSuccess()) {
      Log::Info("取得に失敗しているので、際フェッチを試みます");
      co_await cache.CacheBothList();
    }
    // Unscaled time keeps a slowed or paused game from stretching the wait. The clock starts after
    // the retry above, so the 5 seconds cover only a fetch that is still running.
    const double deadline = Time::unscaledNow() + FetchWaitSeconds;
    co_await WaitWhile([&cache, deadline] { return cache.isFetching() && Time::unscaledNow() < deadline; });
  }
  // The cache decides, not the way the wait ended: a timeout without a success lands in the error
  // branch, just as a failed fetch does.
  if (Mgr::Server().friendList.isCacheSuccess()) {
    _serverErrorText->SetActive(false);
    ShowList(true);
    UpdateUI();
    if (followCandidates().empty()) co_await FillRecommendations();
  } else {
    ShowServerError("friend_servererror");
    _noFollowText->SetActive(false);
  }
}

// Redraws the panel from cached data without asking the server. Candidates are refilled only when
// their list is empty, but the shuffle runs on each call, so a refresh can change which
// recommended players appear and in what order.
void FriendMenuPanelUI::UpdateUI() {
  // Nothing else fills the recommendations in play: they come from the rooms a random visit would pick.
  CachedUserCandidates& rooms = Mgr::Server().userCandidates;
  if (followCandidates().empty()) {
    const CachedFriendList& cache = Mgr::Server().friendList;
    const auto& muted = Mgr::Save().user().muteUserIds;
    for (const auto& user : rooms.cachedRandomUsers) {
      // A player already followed would otherwise show up twice, once as a recommendation and once
      // further down.
      if (!cache.followIds.contains(user->backendId) && !muted.contains(user->backendId))
        followCandidates().push_back(user);
    }
  }
  ShuffleUserCandidate();
  // Must come after the shuffle, which fills _recommended. With 8 candidates and a limit of 5, the
  // first 5 are shown; 12 followed players then make 17 rows.
  numberOfRecommendedUsers = std::min(maxNumberOfRecommendedUsers, static_cast<int>(_recommended.size()));
  _noFollowText->SetActive(followUsers().empty());
  const int count = static_cast<int>(followUsers().size()) + numberOfRecommendedUsers;
  infiniteScroll->Setup(count, [this](int index, Node& cell) { OnCellUpdated(index, cell); });
  myNamePlate->UpdateInfo(static_cast<int>(Mgr::Server().friendList.followerIds.size()),
                          Mgr::Save().user().likes, Mgr::Save().cached().recentNews);
  myNamePlate->UpdateIconSprite(MyIcon());
  UpdateFavoriteListNumber();
}

void FriendMenuPanelUI::ShuffleUserCandidate() {
  // A copy of the panel's own: the cache keeps the match order, which others read.
  _recommended = followCandidates();
  UserInfoList& candidates = _recommended;
  // A Fisher-Yates shuffle from the back: slot n - 1 swaps with one drawn from the first n slots,
  // then n shrinks. The upper bound of the draw has to be exclusive, since on the first step index
  // n is already past the end. A list of none or one is left alone.
  for (auto n = std::ssize(candidates); n >= 2; --n) {
    std::swap(candidates[n - 1], candidates[Random::Range(0, static_cast<int>(n))]);
  }
}

void FriendMenuPanelUI::OnCellUpdated(int index, Node& cell) {
  const int count = static_cast<int>(followUsers().size()) + numberOfRecommendedUsers;
  if (index < 0 || index >= count) return cell.SetActive(false);
  cell.SetActive(true);
  // Recommended players come first: with 5 of them, index 4 reads _recommended[4] and index 5
  // reads followUsers()[0].
  const auto user = index < numberOfRecommendedUsers ? _recommended[index]
                                                     : followUsers()[index - numberOfRecommendedUsers];
  NamePlateCellUI& plate = *cell.Get<NamePlateCellUI>();
  const Handle<FriendMenuPanelUI> self(*this);
  plate.Setup(
      [self](const std::string& id) {
        if (self) self->OnVisitBtnPressed(id);
      },
      [self](std::shared_ptr<QorvUserInfo> user) {
        if (self) self->OnDetailBtnPressed(std::move(user));
      },
      main().popupManager);
  plate.UpdateInfo(user);
}

void FriendMenuPanelUI::UpdateFavoriteListNumber() {
  _followNumberText->SetText(
      fmt::format("{}/{}", followUsers().size(), Mgr::Save().play().passive.maxFavoriteList));
  // Hide comes first because the next line copies the button's state to the growing box beside it,
  // so that both vanish together at the top level.
  addFavoriteListButton->Hide();
  _followNumber->SetActive(addFavoriteListButton->node().isActive());
}

void FriendMenuPanelUI::OnCopyBtnPressed(const std::string& myId) {
  Device::SetClipboard(myId);
  NotificationPopup::Enqueue(*main().popupManager, "friend_copy_header", "friend_copy_content");
}

void FriendMenuPanelUI::OnShareBtnPressed(const std::string& myId) {
  ShareSheetUtils::ShareText(Localize("friend_shareMessage", myId));
}

void FriendMenuPanelUI::OnEditBtnPressed(const std::string& /*myId*/) {
  const Handle<MyProfilePopup> popup = main().popupManager->PushStack<MyProfilePopup>();
  popup->Setup(main());
  popup->UpdateInfo();
  popup->SetBtnAction([self = Handle(*this)] {
    if (self) self->OnFollowerBtnPressed();
  });
  // The plate changes only once the popup hides, and only in the parts its flags report as
  // changed. The popup is held by handle and checked before those flags are read.
  popup->OnHide(*this, [this, popup] {
    if (!popup) return;
    if (popup->isIconChanged) myNamePlate->UpdateIconSprite(MyIcon());
    if (popup->isNameChanged) myNamePlate->UpdateName(RoomName());
  });
}

void FriendMenuPanelUI::OnSearchBtnPressed() {
  const std::string text = searchInputField->text();
  if (text.empty()) return;
  if (text == Mgr::Server().myBackendId()) {
    NotificationPopup::Enqueue(*main().popupManager, "friend_sameAsMine_header", "friend_sameAsMine_content");
    return;
  }
  StartRoutine(SearchUserWithID(text));
}

// Takes the id by value, since the coroutine can outlive the caller's string. When
// CheckUserExistFlow yields false it has already told the player why, so this simply ends.
Routine<> FriendMenuPanelUI::SearchUserWithID(std::string playerId) {
  if (!co_await CheckUserExistFlow(playerId)) co_return;
  const Handle<YesNoPopup> found = main().popupManager->AddStack<YesNoPopup>();
  found->SetHeader(Localize("friend_userFound_header"));
  found->SetContent(Localize("friend_userFound_content", playerId));
  if (co_await found->Answer()) VisitUser(playerId);
}

// Yields true only when the account request succeeds. On failure it waits until the popup is
// closed before yielding false, with one message for an unknown id and another, carrying the
// error's name, for the rest.
Routine<bool> FriendMenuPanelUI::CheckUserExistFlow(std::string playerId) {
  const auto account = co_await WhileConnecting(Mgr::Server().GetAccountInfo(playerId));
  if (!account.isError) co_return true;
  if (account.errorCode == ErrorCode::AccountNotFound) {
    co_await NotificationPopup::Push(*main().popupManager, "friend_userNotFound_header",
                                     "friend_userNotFound_content")
        ->Closed();
  } else {
    const Handle<ServerErrorPopup> popup =
        ServerErrorPopup::Push("connection_error_content", account.errorName());
    popup->SetBtnText(Localize("back"));
    co_await popup->Closed();
  }
  co_return false;
}

void FriendMenuPanelUI::OnVisitBtnPressed(const std::string& playerId) {
  VisitUser(playerId);
}

// VisitFlow takes no target, so the id and the flag must be in the state data before it starts.
void FriendMenuPanelUI::VisitUser(const std::string& playerId) {
  StateData& state = Mgr::Save().state();
  state.friend_.backendId = playerId;
  state.friend_.isRandom = false;
  // Started on Mgr::GS() and not on this panel, because the flow itself hides the menu window that
  // holds the panel.
  Mgr::GS().StartRoutine(VisitFlow());
}

void FriendMenuPanelUI::VisitRandomUser() {
  Mgr::Save().state().friend_.isRandom = true;
  Mgr::GS().StartRoutine(VisitFlow());
}

Routine<> FriendMenuPanelUI::VisitFlow() {
  const auto locked = Mgr::UI().Locked();
  // Taken before the first wait, because the panel may be gone after the fade. From there on the
  // flow uses only this handle, and checks it first.
  const Handle<Main> room = main();
  co_await room->stateManager->trans().FadeOut(FadeOutSeconds);
  if (room) {
    room->menuUI().HideWindow(/*isEvent=*/true);
    room->stateManager->ChangeState(StateType::Friend);
  }
}

void FriendMenuPanelUI::OnDetailBtnPressed(std::shared_ptr<QorvUserInfo> user) {
  const Handle<ProfilePopup> popup = main().popupManager->PushStack<ProfilePopup>();
  popup->Setup(main());
  popup->UpdateInfo(user, /*hasVisitBtn=*/true);
  const Handle<FriendMenuPanelUI> self(*this);
  popup->SetButtonAction(
      [self, id = user->backendId] {
        if (self) self->VisitUser(id);
      },
      [self] {
        if (self) self->UpdateUI();
      });
  popup->SetFollowBtn(Mgr::Server().friendList.followIds.contains(user->backendId));
}

// Hands the popup this panel's own visit and refresh, so a visit from the follower list takes the
// same path as one from a plate, and the rows behind the popup keep up with follow changes.
void FriendMenuPanelUI::OnFollowerBtnPressed() {
  const Handle<FollowerPopup> popup = main().popupManager->PushStack<FollowerPopup>();
  const Handle<FriendMenuPanelUI> self(*this);
  popup->Setup(
      main(),
      [self](const std::string& id) {
        if (self) self->OnVisitBtnPressed(id);
      },
      [self] {
        if (self) self->UpdateUI();
      });
}
