/*
 * Runs a visit to another player's room as a state of the game. OnEnter fetches the chosen or a
 * random room, puts it in place of the current one, hides the home's UI and wires the visit's
 * buttons; if no room comes, it rebuilds the home and changes to Main. Likes tapped during the
 * visit gather in nowSentLikes and are sent from OnExit. The leave buttons go through LeaveTo,
 * which closes the fade before the state changes, and OnExit rebuilds the home only if Main comes
 * next.
 */
#include "online/friends/visit/FriendState.h"

#include <limits>

#include "activities/events/QorvEventManager.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"
#include "core/util/NodeExtensions.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/FadeGroup.h"
#include "engine/draw/Renderer.h"
#include "engine/routine/Waits.h"
#include "flow/Mgr.h"
#include "flow/boot/ScreenInitializer.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "online/friends/LikeSends.h"
#include "online/friends/menu/FriendMenuPanelUI.h"
#include "online/friends/profile/ProfilePopup.h"
#include "online/friends/visit/VisitWidgets.h"
#include "online/server/Connecting.h"
#include "online/server/ServerErrorPopup.h"
#include "online/server/ServerManager.h"
#include "pet/character/CharaManager.h"
#include "pet/speech/SerifCanvas.h"
#include "room/Room.h"
#include "room/coin/CoinGenerator.h"
#include "room/heart/HeartGenerator.h"
#include "room/photo/ScreenshotFlow.h"
#include "room/world/QorvTap.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/canvas/UIVfx.h"
#include "ui/header/TopHeaderUI.h"
#include "ui/menu/BottomMenuUI.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/MenuPanelUI.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/widget/NumberUpPool.h"

using namespace kit;

namespace {

constexpr float FadeOutSeconds = 1, FadeInSeconds = 0.7f;
constexpr float FirstVisitNoticeDelay = 3;
constexpr float Margin = 24;
/// The overlay covers the home menu's canvas (its banner strip and shade), and steps behind it while the
/// friend menu is open over the visit.
constexpr int OverlayOverMenu = CanvasOrder::Menu + 5, OverlayBehindMenu = CanvasOrder::Menu - 20;

/// What the most upgraded room of this game holds of a passive: the fresh room's and every upgrade's.
int LargestRoom(int PassiveData::* capacity, int passiveId) {
  // The member pointer chooses which capacity to add up. A default of 4 with upgrades of 2, 3 and
  // -1 gives 9, because a negative row counts as 0.
  int largest = PassiveData{}.*capacity;
  for (const ShopItem& row : Defines().shopItemTable) {
    if (row.rewardType == RewardType::Passive && row.rewardId == passiveId) largest += std::max(row.value, 0);
  }
  return largest;
}

// Compared with rewardId in the shop table, so these must agree with the ids used there.
constexpr int PlacesPassiveId = 2, RoomPassiveId = 3;

// Gives null if the menu has no such panel, so callers test it before refreshing.
FriendMenuPanelUI* FriendPanel(MainMenu& menu) {
  const auto panel = menu.menuPanelUI->PanelAt<FriendMenuPanelUI>(MenuIndex::Friend);
  return panel ? panel.get() : nullptr;
}

}  // namespace

FriendState::FriendState() : State(StateType::Friend), _qorvTap(std::make_unique<QorvTap>()) {}

FriendState::~FriendState() = default;

// Counts likes recorded for this player before the ones now gathering; the two together are held
// against maxSendLike. Before a room has been loaded there is no player, and the answer is 0.
int FriendState::sentLikes() const {
  return _userInfo ? Mgr::Save().cached().GetSentLikes(_userInfo->backendId) : 0;
}

// Builds the overlay once and leaves it hidden; visits reuse it through Show and Hide, and
// WireButtons gives it the current player.
void FriendState::OnCreated() {
  Node& screen = node().AddChild("visitScreen");
  _canvas = screen.Add<Canvas>(OverlayOverMenu, main().uiCamera);
  const float footer = menuUI().bottomAreaHeight() + Margin;
  Box({Widget("visitProfile").Add<VisitProfilePanelUI>().Bind(panelUI).AlongTop(Margin + 110, Margin),
       Widget("visitButtons")
           .Add<VisitButtonGrounp>()
           .Bind(buttonGrounp)
           .Height(200)
           .AlongBottom(footer, Margin),
       Widget("roomPlate").Add<RoomPlate>().Bind(roomPlate).Fill(),
       Box().Named("likeNumbers").Add<NumberUpPool>(10, Theme::Heart).Bind(numberUpPool).Fill()})
      .Fill()
      .Fading(0)
      .Bind(_canvasGroup)
      .Build(screen);
  _qorvTap->Setup(main(), /*heartTap=*/false, /*worldObjTap=*/true, /*charaTap=*/true);
  _qorvTap->SetCharaTapAction([state = Handle(*this)](Character& character) {
    if (state) character.OnStroked(state->main(), /*isGuageUp=*/false);
  });
  nowSentLikes = 0;
  Hide(/*instantly=*/true);
}

// Input is switched at once and not at the end of the fade. An older tween is stopped first, or it
// would go on writing the same alpha against the new one.
void FriendState::Show(bool instantly) {
  _canvasGroup->interactable = _canvasGroup->blocksRaycasts = true;
  Tweens::Kill(*_canvasGroup);
  if (instantly) return _canvasGroup->SetAlpha(1);
  tween().Fade(*_canvasGroup, 1.0f, 0.6f);
}

// Input goes first, so a half-faded overlay takes no taps.
void FriendState::Hide(bool instantly) {
  _canvasGroup->interactable = _canvasGroup->blocksRaycasts = false;
  Tweens::Kill(*_canvasGroup);
  if (instantly) return _canvasGroup->SetAlpha(0);
  tween().Fade(*_canvasGroup, 0.0f, 0.6f);
}

Routine<> FriendState::OnEnter() {
  const bool isVisiting = co_await (data().friend_.isRandom ? RandomVisitFlow() : VisitFlow());
  // When one visit follows another, OnExit leaves the old room standing, so a failed fetch must
  // clear it and build the home again.
  if (!isVisiting) {
    SetToBack();
    SetupRoom(Mgr::Save().chara(), Mgr::Save().layout(), /*isHome=*/true);
    stateManager().ChangeState(StateType::Main);
    co_return;
  }
  HideHome();
  WireButtons();
  // The visitor's card comes down a little on a screen that was launched taller than 16:9, and the room's
  // name plate with it.
  const float lowered = ScreenInitializer::LaunchTallScreenInset(_canvasGroup->node().size().y);
  // The offsets are set from the base given in OnCreated and not added to the present position, so
  // repeated visits do not push the card further down. With an inset of 30 the card sits at -164
  // and the plate at -30.
  SetAnchoredPositionY(panelUI->node(), -(Margin + 110) - lowered);
  SetAnchoredPositionY(roomPlate->node(), -lowered);
  Show(/*instantly=*/true);
  co_await trans().FadeIn(FadeInSeconds);
  roomPlate->Play(Defines().profileIconTable.Find(_userInfo->profileIconId)->iconSprite,
                  Localize("friend_roomname", _userInfo->UserName()));
  if (!Mgr::Save().flag().IsFlagOn(FlagType::FirstVisit)) co_await ShowFirstVisitNotice();
  const FriendShipType grade = Mgr::Save().user().GetFriendShipType(_userInfo->backendId);
  // Kept so that OnExit can stop the welcome if the player leaves before it ends.
  _greetings = StartRoutine(WelcomeOtherPlayerFlow::StartFlow(main(), roomPlate, grade));
  CountVisit();
}

// The gauges, top button, character card, event buttons, generators and boxes hidden here come
// back in SetToBack, so a home element added to this list usually needs its counterpart there.
void FriendState::HideHome() {
  MainMenu& menu = menuUI();
  menu.darkenImage->node().SetActive(false);
  menu.bottomMenuUI->Hide(/*isInstant=*/true);
  main().popupManager->HideAllPopups();
  Mgr::Popup().HideAllPopups();
  menu.HideWindow(/*isEvent=*/true);
  ui().topButton->Hide();
  ui().eventButtonArea->HideAll();
  main().uiVfx->StopSkillUseVFX();
  ui().charaCard->Hide();
  // The header stays, with the player's own coins and gems; only its gauges go, which belong to the home.
  ui().header->guage->node().SetActive(false);
  ui().header->feverGuage->node().SetActive(false);
  ui().header->ShowPlusButtons(false);
  ui().serif->HideAll();
  main().heartGenerator->Hide();
  main().coinGenerator->Hide();
  for (FallingObjectManager* boxes : main().room->boxManagers()) boxes->Hide();
  menu.UpdateUI(Mgr::Save().flag());
  main().SetRoomTransparent(false);
}

void FriendState::WireButtons() {
  panelUI->Setup(*_userInfo, maxSendLike);
  // The actions hold a handle and test it, so a press after the state has gone does nothing. They
  // read _userInfo when pressed, not when wired.
  const Handle<FriendState> self(*this);
  panelUI->SetBtnAction(
      [self] {
        if (self) self->OnLikeTap();
      },
      [self] {
        if (self) self->OnFollowClicked();
      },
      [self] {
        if (self) self->StartRoutine(self->RemoveFollow(self->_userInfo));
      },
      [self] {
        if (self) self->OnDetailBtnPressed(self->_userInfo);
      });
  buttonGrounp->Setup(
      [self] {
        if (self)
          self->StartRoutine(self->main().screenshotFlow->StartFlow(
              Localize("friend_shareMessage_visit", self->_userInfo->UserName()), /*isPush=*/false));
      },
      [self] {
        if (self) self->StartRoutine(self->ShowMenu());
      },
      [self] {
        if (self) self->StartRoutine(self->BackToMyRoom());
      },
      [self] {
        if (self) self->StartRoutine(self->OnRandomVisitBtnDown());
      });
}

Routine<> FriendState::ShowFirstVisitNotice() {
  co_await WaitSeconds(FirstVisitNoticeDelay);
  // Stored before the notice opens, so quitting the game while it is on screen does not bring it
  // up again.
  Mgr::Save().flag().SetFlagOn(FlagType::FirstVisit);
  Mgr::Save().Save(SaveFile::Flag);
  const auto notice =
      NotificationPopup::Push(*main().popupManager, "first_visit_0_h", "first_visit_0", "icon/friends");
  // Held until the routine ends, so that the notice can be tapped away while this waits for it.
  const auto unlocked = Mgr::UI().ForceUnlocked();
  co_await notice->Closed();
}

void FriendState::CountVisit() {
  SaveManager& save = Mgr::Save();
  // Only an id that is new to the visited set earns friendship; a repeat visit stops here.
  if (!save.cached().visitedUserIds.insert(data().friend_.backendId)) return;
  save.user().AddFriendShipValue(data().friend_.backendId, visitScore);
  // The visited mark and the score lie in different files and are saved together. If only the
  // score were kept, the same visit could be counted again.
  SaveJournal::SaveTogether(save, {SaveFile::Cached, SaveFile::User});
}

Routine<bool> FriendState::VisitFlow() {
  const auto room = co_await Mgr::Server().GetUserRoomInfo(data().friend_.backendId);
  if (room.isError) {
    co_await VisitErrorFlow(room.errorCode);
    co_return false;
  }
  OnVisitSuccess(room.content);
  co_return true;
}

// With a limit of 3, three unreadable rooms in a row lead to the error popup after the third call.
// A service error on the first call lifts tries to the limit at once, so the next pass ends the
// loop. The last answer is declared outside the loop so that its error code is still there to
// report.
Routine<bool> FriendState::RandomVisitFlow() {
  ConnRes<std::shared_ptr<UserRoomInfo>> last;
  for (int tries = 0;;) {
    if (tries >= maxVisitTrials) {
      co_await VisitErrorFlow(last.errorCode);
      co_return false;
    }
    ++tries;
    last = co_await Mgr::Server().userCandidates.GetRandomRoomInfo();
    if (!last.isError) {
      OnVisitSuccess(last.content);
      co_return true;
    }
    // A failing service would fail again; a room that could not be read leaves another try.
    if (last.errorCode != ErrorCode::None) tries = maxVisitTrials;
  }
}

// ErrorCode::None here means that the service answered but there was no usable room, which gets a
// plain notice; other codes are shown by name. Returns once the popup is closed, so OnEnter goes
// home only after the player has read it.
Routine<> FriendState::VisitErrorFlow(ErrorCode errorCode) {
  const auto unlocked = Mgr::UI().Unlocked();
  // The popup would otherwise open behind the closed fade. The fade runs on its own routine, so
  // the popup does not wait for it.
  if (trans().isFadingOut()) trans().StartRoutine(trans().FadeIn(FadeInSeconds));
  if (errorCode == ErrorCode::None) {
    co_await NotificationPopup::Push(Mgr::Popup(), "friend_dataNotFound_header",
                                     "friend_dataNotFound_content")
        ->Closed();
  } else {
    const Handle<ServerErrorPopup> popup =
        ServerErrorPopup::Push("connection_error_content", backend::ErrorName(errorCode));
    popup->SetBtnText(Localize("back"));
    co_await popup->Closed();
  }
}

void FriendState::OnVisitSuccess(std::shared_ptr<UserRoomInfo> room) {
  _room = std::move(room);
  _userInfo = _room->userInfo;
  // A random visit learns whom it is visiting only now; CountVisit reads the id from here.
  data().friend_.backendId = _userInfo->backendId;
  // The old pals and pieces go first, because SetupRoom only adds to what is there.
  main().room->chara->RemoveAllCharacters();
  main().room->layout->RemoveAllFurnitures();
  SetupRoom(_room->chara, _room->layout, /*isHome=*/false);
  ++Mgr::Save().cached().dailyMission.visit;
  Mgr::Save().Save(SaveFile::Cached);
}

int FriendState::MostPals() {
  return LargestRoom(&PassiveData::maxSizeOfRoom, RoomPassiveId);
}

int FriendState::MostPieces() {
  return LargestRoom(&PassiveData::maxSizeOfPlaces, PlacesPassiveId);
}

void FriendState::SetupRoom(const CharaData& charaData, const LayoutData& layoutData, bool isHome) {
  // Another player's room comes from the server and is not to be trusted: no more pals and pieces are built
  // than a room of this game can hold, so that an absurd one cannot hang the visitor's game.
  const int mostPals = isHome ? std::numeric_limits<int>::max() : MostPals();
  // The cut is made on a copy, so the received layout stays whole. With a limit of 40, a layout
  // that reports 55 places is built from 40 infos.
  if (!isHome && layoutData.numberOfPlaces() > MostPieces()) {
    LayoutData bounded = layoutData;
    bounded.infos.resize(MostPieces());
    main().room->Furnish(bounded);
  } else {
    main().room->Furnish(layoutData);
  }
  CharaManager& characters = *main().room->chara;
  int pals = 0;
  for (const auto& record : charaData.allCharacters()) {
    // Boxed pals and characters missing from the table are passed over before the count, so they
    // use up none of the limit.
    if (record->inBox || !Defines().charaTable.Get(record->currentCharacterKey())) continue;
    // With a limit of 3, pals is 0, 1 and 2 for the ones built, and the loop ends when a fourth
    // arrives.
    if (pals++ == mostPals) break;
    const Handle<Character> character = characters.CreateAndAddWanderCharacter(record, /*attachAcc=*/true);
    // At home, a pal out shopping is created but hidden. The player's own shopping says nothing
    // about a visited room, so it is not asked there.
    if (isHome && Mgr::Save().play().shopping.IsShopping(*record)) character->node().SetActive(false);
  }
  // Under the closed fade, the pieces and pals are decoded on other threads over the next frames rather
  // than all in the first.
  Renderer::ReadAhead(main().room->node());
}

// Nothing is sent here. With a limit of 10 and 7 likes sent earlier, three more taps count and the
// fourth is ignored.
void FriendState::OnLikeTap() {
  if (nowSentLikes + sentLikes() >= maxSendLike) return;
  ++nowSentLikes;
  numberUpPool->Show(panelUI->numberUpPos(), nowSentLikes + sentLikes());
  panelUI->UpdateLikeValue(_userInfo->likes, nowSentLikes);
}

void FriendState::SendLikes() {
  if (nowSentLikes == 0 || !_userInfo) return;
  // The counter is emptied as it is read, so a second call finds 0 and sends nothing twice.
  const int likes = std::exchange(nowSentLikes, 0);
  if (Mgr::Event().isAnyEventHeldAndHasMission()) Mgr::Save().play().mission.event_NumberOfLikes += likes;
  LikeSends::Send(_userInfo->backendId, likes);
}

void FriendState::OnFollowClicked() {
  Mgr::Server().FollowUser(_userInfo, [self = Handle(*this)] {
    if (self) self->panelUI->SetIsFollowed(true);
  });
}

// Waits for the server's yes before it changes the cached list, then brings the visit panel and,
// if it exists, the friend menu into line with it.
Routine<bool> FriendState::RemoveFollow(std::shared_ptr<QorvUserInfo> user) {
  const bool isRemoved = co_await WhileConnecting(Mgr::Server().CencelFollow(user->backendId));
  if (!isRemoved) {
    NotificationPopup::Push(Mgr::Popup(), "friend_connectError_header", "friend_connectError_content");
    co_return false;
  }
  Mgr::Server().friendList.RemoveFollowUser(*user);
  panelUI->SetIsFollowed(false);
  if (FriendMenuPanelUI* panel = FriendPanel(menuUI())) panel->UpdateUI();
  co_return true;
}

void FriendState::OnDetailBtnPressed(std::shared_ptr<QorvUserInfo> user) {
  const Handle<ProfilePopup> popup = main().popupManager->PushStack<ProfilePopup>();
  popup->Setup(main());
  popup->UpdateInfo(user, /*hasVisitBtn=*/false);
  // The room's own profile shows the same count as the panel above it.
  if (_userInfo && user->backendId == _userInfo->backendId) popup->AddUnsentLikes(nowSentLikes);
  popup->SetButtonAction({}, [menu = Handle(menuUI()), self = Handle(*this)] {
    if (menu) {
      if (FriendMenuPanelUI* panel = FriendPanel(*menu)) panel->UpdateUI();
    }
    if (self && self->_userInfo)
      self->panelUI->SetIsFollowed(Mgr::Server().friendList.followIds.contains(self->_userInfo->backendId));
  });
  // UpdateInfo leaves the follow and unfollow buttons as they are, so one of them is chosen here.
  popup->SetFollowBtn(Mgr::Server().friendList.followIds.contains(user->backendId));
}

// Opens the home's menu over the visit with only the friend tab unlocked, and waits until it
// closes. The overlay's order and the tab locks are then put back, and home elements are hidden
// again because the visit is still on.
Routine<> FriendState::ShowMenu() {
  MainMenu& menu = menuUI();
  menu.bottomMenuUI->Show(/*isInstant=*/true);
  menu.ShowWindow(MenuIndex::Friend);
  for (int i = 0; i < MenuIndex::Count; ++i) menu.buttonUIs[i]->SetUnlock(i == MenuIndex::Friend);
  _canvas->sortingOrder = OverlayBehindMenu;
  co_await WaitWhile([&menu] { return menu.isMenuOpen(); });
  menu.bottomMenuUI->Hide(/*isInstant=*/true);
  _canvas->sortingOrder = OverlayOverMenu;
  menu.CheckUnlocked(Mgr::Save().flag());
  ui().topButton->Hide();
  ui().eventButtonArea->HideAll();
  main().uiVfx->StopSkillUseVFX();
  // Follows can change while the menu is open, so the panel is read again from the list.
  if (_userInfo) panelUI->SetIsFollowed(Mgr::Server().friendList.followIds.contains(_userInfo->backendId));
}

Routine<> FriendState::LeaveTo(StateType next) {
  // Held over the whole fade, so a second press cannot start another departure.
  const auto locked = Mgr::UI().Locked();
  co_await trans().FadeOut(FadeOutSeconds);
  stateManager().ChangeState(next);
}

Routine<> FriendState::BackToMyRoom() {
  co_await LeaveTo(StateType::Main);
}

Routine<> FriendState::OnRandomVisitBtnDown() {
  // Must be set before the state changes, since OnEnter reads it to choose the kind of visit. The
  // Friend state is then entered again from itself.
  data().friend_.isRandom = true;
  co_await LeaveTo(StateType::Friend);
}

Routine<> FriendState::OnExit(StateType next) {
  // Not a word of welcome from the pals of the room that comes next.
  _greetings.Stop();
  // Must come before the next visit replaces _userInfo, or the likes would go to the wrong player.
  SendLikes();
  // For another visit the old room stays under the closed fade; OnVisitSuccess clears it, and
  // OnEnter opens the fade.
  if (next != StateType::Main) co_return;
  SetToBack();
  SetupRoom(Mgr::Save().chara(), Mgr::Save().layout(), /*isHome=*/true);
  co_await trans().FadeIn(FadeInSeconds);
}

// Empties the room and brings back the home's UI, but builds no home; both callers follow it with
// SetupRoom.
void FriendState::SetToBack() {
  main().room->chara->RemoveAllCharacters();
  main().room->layout->RemoveAllFurnitures();
  menuUI().darkenImage->node().SetActive(true);
  ui().header->guage->node().SetActive(true);
  ui().header->feverGuage->node().SetActive(true);
  ui().header->feverGuage->UpdateUI();
  // The plus buttons come back only if their flag is on, unlike the parts that are simply shown.
  ui().header->ShowPlusButtons(Mgr::Save().flag().IsFlagOn(FlagType::UnlockedPack));
  ui().topButton->Show();
  ui().charaCard->Show();
  ui().eventButtonArea->ShowAll();
  main().heartGenerator->Show();
  main().coinGenerator->Show();
  for (FallingObjectManager* boxes : main().room->boxManagers()) boxes->Show();
  Hide(/*instantly=*/true);
}

void FriendState::OnUpdate() {
  // Keeps taps meant for an open menu, or made while input is locked, from reaching the pals and
  // objects in the room.
  if (Mgr::UI().isEventSystemLocked() || menuUI().isMenuOpen()) return;
  _qorvTap->ProcessTap();
}
