#include "flow/main/RoomButtons.h"

#include "activities/events/QorvEventManager.h"
#include "activities/fortune/FortuneManager.h"
#include "activities/fortune/FortuneMenuPanelUI.h"
#include "core/types/ServerClock.h"
#include "flow/Mgr.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "flow/main/Shortcuts.h"
#include "flow/state/StateManager.h"
#include "online/config/ConfigPopup.h"
#include "pet/unlock/UnlockManager.h"
#include "room/photo/ScreenshotFlow.h"
#include "store/shop/ShopMenuPanelUI.h"
#include "ui/canvas/UICanvas.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"

namespace {

EventIconStatusType StatusOf(const auto& schedule) {
  if (schedule.isNew) return EventIconStatusType::New;
  if (schedule.isNewChara) return EventIconStatusType::NewCharas;
  return schedule.isNewItem ? EventIconStatusType::NewItems : EventIconStatusType::Reprint;
}

bool OpensEventSquare(const EventIconData& icon) {
  if (icon.type != EventIconType::Pack) return icon.type == EventIconType::Event;
  const IAPShopItem* pack = Defines().iapShopItemTable.Find(icon.shopId);
  return pack && pack->itemType == ShopItemType::EventPack;
}

}  // namespace

void RoomButtons::OnCreated() {
  TopButtonGroup& buttons = *_main->ui->topButton;
  // TODO(news): the news button opens the news, and then refreshes its badge.
  buttons.configButton->SetOnClick([this] { OnConfigPressed(); });
  buttons.layoutButton->SetOnClick([this] { OnLayoutPressed(); });
  buttons.dictionaryButton->SetOnClick([this] {
    if (isAtRest()) _main->stateManager->ChangeState(StateType::Dictionary);
  });
  buttons.cameraButton->SetOnClick([this] { OnCameraPressed(); });
  buttons.skillButton->SetOnClick([this] { Shortcuts::OnSkillPressed(*_main); });
  buttons.shoppingButton->SetOnClick([this] { OnErrandPressed(); });
  _main->ui->header->coinPlusButton->SetOnclick([this] { OnPlusPressed(); });
  _main->ui->header->gemPlusButton->SetOnclick([this] { OnPlusPressed(); });
  // TODO(events): pass ListEventIcons(), once the square and the fortunes are there to be opened.
  _main->ui->eventButtonArea->Setup({}, [this](const EventIconData& icon) { OnEventIconClicked(icon); });
}

bool RoomButtons::IsIn(StateType state) const {
  return _main->stateManager->currentStateType() == state;
}

bool RoomButtons::isAtRest() const {
  return IsIn(StateType::Main) && !_main->stateManager->isCurrentTraining();
}

void RoomButtons::OnConfigPressed() {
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
  if (!Mgr::Save().flag().IsFlagOn(FlagType::UnlockedShopping)) {
    _main->unlockManager->ShowCondPopup(MenuUnlockType::Shopping);
    return;
  }
  if (isAtRest()) Shortcuts::OnErrandPressed(*_main);
}

void RoomButtons::OnPlusPressed() {
  // TODO(events): in the square too.
  if (!isAtRest() && !IsIn(StateType::Layout)) return;
  MainMenu& menu = _main->menuUI();
  menu.shopMenuPanel().SelectTab(ShopTab::Currency);
  if (menu.currentIndex() != MenuIndex::Shop) menu.ShowWindow(MenuIndex::Shop);
}

void RoomButtons::OnCameraPressed() {
  const auto pet = Mgr::Save().chara().mainCharaData();
  if (!pet) return;
  StartRoutine(_main->screenshotFlow->StartFlow(Localize("share_screenshot", pet->charaInfo()->defaultName()),
                                                /*isPush=*/false));
}

std::vector<EventIconData> RoomButtons::ListEventIcons() {
  std::vector<EventIconData> icons;
  const QorvEventManager& events = Mgr::Event();
  if (events.isAnyEvent() && events.current()->eventIconSpriteKey)
    icons.push_back({0, EventIconType::Event, StatusOf(*events.currentHoldInfo()), events.currentEventId()});
  for (const auto& fortune : Mgr::Fortune().currentFortunes) {
    const FortuneHoldInfo* hold = fortune->holdInfo ? &*fortune->holdInfo : nullptr;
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
  if (OpensEventSquare(icon)) StartRoutine(GoToEventSquareFlow());
  // TODO(purchases): in the room and in layout mode, any other pack opens the shop's pack page.
  if (icon.type != EventIconType::Fortune) return;
  MainMenu& menu = _main->menuUI();
  const StateType state = _main->stateManager->currentStateType();
  if ((state == StateType::Main || state == StateType::Layout) && !menu.isMenuOpen())
    menu.ShowWindow(MenuIndex::Fortune);
  menu.fortuneMenuPanel().SelectCellByFortuneSetId(icon.fortuneSetId);
}

Routine<> RoomButtons::GoToEventSquareFlow() {
  const auto lock = Mgr::UI().Locked();
  co_await _main->stateManager->trans().FadeOut(1);
  _main->stateManager->ChangeState(StateType::EventSquare);
}
