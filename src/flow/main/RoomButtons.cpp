/*
 * Connects the buttons of the room's screen to what they open, and builds the row of event icons
 * with its banners. ListEventIcons gathers what is on right now; RefreshEventIcons turns that list
 * into icons and banners, and a tap on either ends in OnEventIconClicked. Most handlers first
 * check the current state, since the buttons can be pressed while another state or a training is
 * running, and then change the state or open a menu window. The icons are gathered once at
 * creation, and again only when RefreshEventIcons is called.
 */
#include "flow/main/RoomButtons.h"

#include "activities/board/SugorokuState.h"
#include "activities/events/EventSquareState.h"
#include "activities/events/QorvEventManager.h"
#include "activities/fortune/FortuneManager.h"
#include "activities/fortune/FortuneMenuPanelUI.h"
#include "core/types/ServerClock.h"
#include "engine/scene/Scenes.h"
#include "flow/Mgr.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "flow/main/Shortcuts.h"
#include "flow/state/StateManager.h"
#include "online/config/ConfigPopup.h"
#include "online/news/NewsPopups.h"
#include "pet/unlock/UnlockManager.h"
#include "room/photo/ScreenshotFlow.h"
#include "store/shop/ShopMenuPanelUI.h"
#include "ui/canvas/UICanvas.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/MenuPanelUI.h"
#include "ui/popup/PopupManager.h"

namespace {

// The first flag that is set wins, so a schedule marked both isNew and isNewItem shows as New.
// With none set it counts as a reprint. Works for events, fortunes and sales alike, as long as
// they have the three flags.
EventIconStatusType StatusOf(const auto& schedule) {
  if (schedule.isNew) return EventIconStatusType::New;
  if (schedule.isNewChara) return EventIconStatusType::NewCharas;
  return schedule.isNewItem ? EventIconStatusType::NewItems : EventIconStatusType::Reprint;
}

// True for the event itself and for packs of the EventPack type. A pack whose shop id is not in
// the table counts as an ordinary one.
bool OpensEventSquare(const EventIconData& icon) {
  if (icon.type != EventIconType::Pack) return icon.type == EventIconType::Event;
  const IAPShopItem* pack = Defines().iapShopItemTable.Find(icon.shopId);
  return pack && pack->itemType == ShopItemType::EventPack;
}

}  // namespace

void RoomButtons::OnCreated() {
  TopButtonGroup& buttons = *_main->ui->topButton;
  buttons.newsButton->SetOnClick([this] { NewsPopupManager::Of(*_main).OpenNewsList(); });
  buttons.configButton->SetOnClick([this] { OnConfigPressed(); });
  buttons.layoutButton->SetOnClick([this] { OnLayoutPressed(); });
  buttons.dictionaryButton->SetOnClick([this] {
    if (isAtRest()) _main->stateManager->ChangeState(StateType::Dictionary);
  });
  buttons.cameraButton->SetOnClick([this] { OnCameraPressed(); });
  buttons.lessonButton->SetOnClick([this] { OnLessonPressed(); });
  buttons.skillButton->SetOnClick([this] { Shortcuts::OnSkillPressed(*_main); });
  buttons.shoppingButton->SetOnClick([this] { OnErrandPressed(); });
  _main->ui->header->coinPlusButton->SetOnclick([this] { OnPlusPressed(); });
  _main->ui->header->gemPlusButton->SetOnclick([this] { OnPlusPressed(); });
  RefreshEventIcons();
}

void RoomButtons::RefreshEventIcons() {
  std::vector<EventIconData> icons = ListEventIcons();
  _main->ui->eventButtonArea->Setup(icons, [this](const EventIconData& icon) { OnEventIconClicked(icon); });
  // A banner for the event and for each set with a title picture; a banner leads where its icon does.
  std::vector<HomeBannerData> banners;
  for (const EventIconData& icon : icons) {
    // The id is the banner's own index, which the click handler uses to look it up. It differs
    // from the icon's id, as packs get no banner: event, pack, fortune give banners 0 and 1.
    const int id = static_cast<int>(banners.size());
    if (icon.type == EventIconType::Event) {
      // An event without a held fortune keeps its icon but gets no banner, because the banner
      // carries the id of the first one.
      const auto fortunes = EventSquareState::HeldFortunesOf(icon.eventId);
      if (!fortunes.empty())
        banners.push_back({id, HomeBannerType::Event, icon.eventId, fortunes.front()->id()});
    } else if (const FortuneInfo* set = icon.type == EventIconType::Fortune
                                            ? Defines().fortune.fortuneTable.Find(icon.fortuneSetId)
                                            : nullptr;
               set && !set->titleSpriteKey.empty()) {
      banners.push_back({id, HomeBannerType::Fortune, -1, icon.fortuneSetId});
    }
  }
  // The list is captured by value, since the handler runs long after this method has returned. The
  // icon data is rebuilt with just the type and the id, and OnEventIconClicked needs no more than
  // that.
  _main->ui->eventButtonArea->SetupBanners(banners, [this, banners](int bannerId) {
    const HomeBannerData& banner = banners.at(static_cast<size_t>(bannerId));
    OnEventIconClicked(
        banner.type == HomeBannerType::Event
            ? EventIconData{.type = EventIconType::Event, .eventId = banner.eventId}
            : EventIconData{.type = EventIconType::Fortune, .fortuneSetId = banner.fortuneSetId});
  });
}

bool RoomButtons::IsIn(StateType state) const {
  return _main->stateManager->currentStateType() == state;
}

bool RoomButtons::isAtRest() const {
  return IsIn(StateType::Main) && !_main->stateManager->isCurrentTraining();
}

void RoomButtons::OnConfigPressed() {
  // exchange returns the old value, so the file is written only on the first visit, when the badge
  // really changes.
  if (!std::exchange(Mgr::Save().cached().badge.viewedConfig, true)) {
    Mgr::Save().Save(SaveFile::Cached);
    _main->ui->topButton->UpdateUI();
  }
  const Handle<ConfigPopup> popup = _main->popupManager->AddStack<ConfigPopup>();
  popup->Setup(_main->rewardManager);
  popup->OnHide(*this, [this] { _main->ui->topButton->UpdateUI(); });
}

void RoomButtons::OnLayoutPressed() {
  if (!isAtRest()) return;
  if (!std::exchange(Mgr::Save().cached().badge.viewedLayout, true)) Mgr::Save().Save(SaveFile::Cached);
  _main->stateManager->ChangeState(StateType::Layout);
}

void RoomButtons::OnErrandPressed() {
  // Tested before isAtRest, so a locked button explains its condition even while the room is busy.
  if (!Mgr::Save().flag().IsFlagOn(FlagType::UnlockedShopping)) {
    _main->unlockManager->ShowCondPopup(MenuUnlockType::Shopping);
    return;
  }
  if (isAtRest()) Shortcuts::OnErrandPressed(*_main);
}

void RoomButtons::OnLessonPressed() {
  if (!isAtRest()) return;
  MainMenu& menu = _main->menuUI();
  // A second press closes the window that the first one opened.
  menu.currentIndex() == MenuIndex::Training ? menu.HideWindow() : menu.ShowWindow(MenuIndex::Training);
}

void RoomButtons::OnPlusPressed() {
  MainMenu& menu = _main->menuUI();
  // The square and the board are left first, and the shop opens on its coins and gems in the room.
  if (IsIn(StateType::EventSquare) || IsIn(StateType::Sugoroku)) {
    const Handle<EventSquareState> square = Scenes::Find<EventSquareState>();
    const Handle<SugorokuState> board = Scenes::Find<SugorokuState>();
    // The board is asked only if there is no square or the square does not leave. The tab is
    // chosen only when one of them agrees to go, so a refusal leaves the shop as it was.
    if ((square && square->LeaveFor(MenuIndex::Shop)) || (board && board->LeaveFor(MenuIndex::Shop)))
      menu.shopMenuPanel().SelectTab(ShopTab::Currency);
    return;
  }
  if (!isAtRest() && !IsIn(StateType::Layout)) return;
  // The tab is set even when the shop is already open, so pressing plus there switches to the
  // currency tab; only the opening is skipped.
  menu.shopMenuPanel().SelectTab(ShopTab::Currency);
  if (menu.currentIndex() != MenuIndex::Shop) menu.ShowWindow(MenuIndex::Shop);
}

void RoomButtons::OnCameraPressed() {
  const auto pet = Mgr::Save().chara().mainCharaData();
  if (!pet) return;
  StartRoutine(_main->screenshotFlow->StartFlow(Localize("share_screenshot", pet->charaInfo()->defaultName()),
                                                /*isPush=*/false));
}

// The order is event, fortunes, packs, and each icon's id is its position in the list. Without an
// event icon, the first fortune therefore gets id 0.
std::vector<EventIconData> RoomButtons::ListEventIcons() {
  std::vector<EventIconData> icons;
  const QorvEventManager& events = Mgr::Event();
  if (events.isAnyEventHeld() && events.current()->eventIconSpriteKey)
    icons.push_back({0, EventIconType::Event, StatusOf(*events.currentHoldInfo()), events.currentEventId()});
  for (const auto& fortune : Mgr::Fortune().currentFortunes) {
    const FortuneHoldInfo* hold = fortune->holdInfo ? &*fortune->holdInfo : nullptr;
    // The fortune must have a hold period that wants an icon, a picture for it, and be open at the
    // server's time.
    if (hold && hold->isShowIcon && fortune->info.eventIconSprite && hold->IsHeldAt(ServerClock::Now())) {
      icons.push_back({.eventIconId = static_cast<int>(icons.size()),
                       .type = EventIconType::Fortune,
                       .status = StatusOf(*hold),
                       .fortuneSetId = fortune->id()});
    }
  }
  for (const ShopHoldInfo& sale : Defines().shopHoldInfoTable.GetHolding()) {
    const IAPShopItem* pack = Defines().iapShopItemTable.Find(sale.shopId);
    if (sale.isShowIcon && pack && pack->eventIconSprite) {
      icons.push_back({.eventIconId = static_cast<int>(icons.size()),
                       .type = EventIconType::Pack,
                       .status = StatusOf(sale),
                       .shopId = sale.shopId});
    } else {
      Log::Info("h: pack {} has no icon", sale.shopId);
    }
  }
  return icons;
}

void RoomButtons::OnEventIconClicked(const EventIconData& icon) {
  // Comes before the pack branch below, so packs of the event lead to the square and not to the
  // shop.
  if (OpensEventSquare(icon)) {
    const QorvEventInfo* event = Mgr::Event().current();
    // Only the event's own icon can lead to the board; an event pack goes to the square even when
    // the event has a board.
    const bool isBoardGame = icon.type == EventIconType::Event && event && event->hasSugoroku;
    StartRoutine(GoToEventSquareFlow(isBoardGame ? StateType::Sugoroku : StateType::EventSquare));
    return;
  }
  MainMenu& menu = _main->menuUI();
  const StateType state = _main->stateManager->currentStateType();
  const bool isInRoom = state == StateType::Main || state == StateType::Layout;
  if (icon.type == EventIconType::Pack) {
    if (!isInRoom) return;
    menu.shopMenuPanel().SelectTab(ShopTab::Pack);
    if (menu.currentIndex() != MenuIndex::Shop) menu.ShowWindow(MenuIndex::Shop);
    return;
  }
  if (icon.type != EventIconType::Fortune) return;
  // A locked fortune menu says what opens it, as its bottom button does.
  if (!menu.buttonUIs[MenuIndex::Fortune]->isUnlocked()) {
    if (state == StateType::Main) _main->unlockManager->ShowCondPopup(MenuUnlockType::Fortune);
    return;
  }
  if (isInRoom && menu.currentIndex() != MenuIndex::Fortune) menu.ShowWindow(MenuIndex::Fortune);
  menu.fortuneMenuPanel().SelectCellByFortuneSetId(icon.fortuneSetId);
}

Routine<> RoomButtons::GoToEventSquareFlow(StateType place) {
  // An icon can stay on screen after its event has ended; such a tap stops here, before anything
  // is locked or faded.
  if (!Mgr::Event().isAnyEventHeld()) co_return;
  // Held until the routine ends, so no other tap can start a second change of state during the
  // fade.
  const auto lock = Mgr::UI().Locked();
  co_await _main->stateManager->trans().FadeOut(1);
  _main->stateManager->ChangeState(place);
}
