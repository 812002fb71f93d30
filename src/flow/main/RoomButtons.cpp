#include "flow/main/RoomButtons.h"

#include "activities/events/QorvEventManager.h"
#include "flow/Mgr.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "flow/main/Shortcuts.h"
#include "flow/state/StateManager.h"
#include "online/config/ConfigPopup.h"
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
  // TODO(dictionary): at rest, the dictionary button changes to its state.
  buttons.cameraButton->SetOnClick([this] { OnCameraPressed(); });
  buttons.skillButton->SetOnClick([this] { Shortcuts::OnSkillPressed(*_main); });
  // TODO(errands): the errand button calls Shortcuts::OnErrandPressed.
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
  // TODO(fortunes): an icon for each set on offer that is in its dates, asks for one and has a picture.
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
  if (OpensEventSquare(icon)) {
    StartRoutine(GoToEventSquareFlow());
  } else if (icon.type == EventIconType::Pack && (IsIn(StateType::Main) || IsIn(StateType::Layout))) {
    MainMenu& menu = _main->menuUI();
    menu.shopMenuPanel().SelectTab(ShopTab::Pack);
    if (menu.currentIndex() != MenuIndex::Shop) menu.ShowWindow(MenuIndex::Shop);
  }
  // TODO(fortunes): there, a fortune opens its menu; in every state the list scrolls to its set.
}

Routine<> RoomButtons::GoToEventSquareFlow() {
  const auto lock = Mgr::UI().Locked();
  co_await _main->stateManager->trans().FadeOut(1);
  _main->stateManager->ChangeState(StateType::EventSquare);
}
