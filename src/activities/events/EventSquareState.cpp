/*
 * Builds the square's screen once, fills it from the held event and sees the player out of it.
 * OnCreated lays out the widgets and binds them to the handles, then picks the title picture, the
 * shop's data and the music. OnEnter fits the layout to the screen and opens the fade. The buttons
 * and LeaveFor lead into FadeOut, which covers the screen and changes the state; OnExit then
 * restores the bottom menu and the music. `_isLeaving` keeps a second exit from starting.
 */
#include "activities/events/EventSquareState.h"

#include "activities/events/QorvEventManager.h"
#include "activities/fortune/FortuneManager.h"
#include "activities/fortune/FortuneMenuPanelUI.h"
#include "core/defines/DefineManager.h"
#include "core/tables/Fortune.h"
#include "core/text/Localize.h"
#include "core/types/ServerClock.h"
#include "core/util/NodeExtensions.h"
#include "engine/draw/Renderer.h"
#include "engine/routine/Waits.h"
#include "flow/Mgr.h"
#include "flow/boot/ScreenInitializer.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/event/EventEntryButton.h"
#include "ui/event/EventIconButton.h"
#include "ui/event/EventLeftDays.h"
#include "ui/header/TopHeaderUI.h"
#include "ui/menu/BottomMenuUI.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/MenuPanelUI.h"

using namespace kit;

namespace {

/// Where the title starts below the header, and where the shop page lies, on a 16:9 screen.
constexpr float TopDistance = 150;
constexpr Insets ShopInsets{20, 660, 20, 400};

}  // namespace

// Copies the shared pointers, so a set in the list stays alive even if the manager drops it. The
// first entry is the one that the square shows and links to.
std::vector<std::shared_ptr<Fortune>> EventSquareState::HeldFortunesOf(int eventId) {
  std::vector<std::shared_ptr<Fortune>> fortunes;
  std::ranges::copy_if(Mgr::Fortune().currentFortunes, std::back_inserter(fortunes),
                       [&](const std::shared_ptr<Fortune>& set) { return set->eventId() == eventId; });
  return fortunes;
}

void EventSquareState::OnCreated() {
  Log::Info("イベント広場を作る");
  Node& screen = node().AddChild("squareScreen");
  screen.Add<Canvas>(CanvasOrder::State, main().uiCamera);
  _screen = screen;
  const Widget ribbon = EventLeftDays::TitleRibbon(_titleText, _leftDaysImage, _leftDaysText);
  const Widget header = Label("", Theme::TitleText).Heavy().Outlined().OneLine().Bind(headerTextUI);
  const Widget title = Box({Image({}).Size(960, 300).Bind(_titleImage), header.At(Anchor::Top, 0, -120),
                            ribbon.At(Anchor::Bottom, 0, -60)})
                           .Size(960, 360);
  const Widget candies =
      Row({Icon({}, 80).Bind(_candyIcon), Label("", Theme::TitleText).Heavy().Bind(_candyText)})
          .Spacing(12)
          .Padding(32, 10)
          .Plated(Theme::Paper, Theme::Round, Theme::Lip)
          .Hug();
  const Widget fortune =
      ButtonOf("eventFortune",
               {Icon("icon/fortune", 64), Label(Localize("fortune"), Theme::ButtonText).Heavy().OneLine()},
               Style::Accent)
          .OnClick([this] { OnGoToFortuneButtonClicked(); });
  Box({Sheet(Theme::Cream), Image("hud/gingham").Fill().Fading(0.25f),
       Column({title, Row({candies, Spacer(), fortune.With([this](Node& node) { _fortuneButton = node; })})
                          .Padding(60, 0)})
           .Spacing(12)
           .AlongTop(TopDistance)
           .With([this](Node& node) { _top = node; }),
       Widget("eventShopPage").Add<EventSquareInnerPanelUI>().Bind(innerPanel).Fill(ShopInsets),
       Row({Widget("boardEntry").Add<SugorokuButton>().Bind(_boardButton),
            Button("squareClose", Localize("close"), Style::Quiet).Width(360).OnClick([this] {
              OnClosePressed();
            })})
           .Spacing(40)
           .Hug()
           .At(Anchor::Bottom, 0, 150)})
      .Fill()
      .Build(screen);

  // The widgets exist by now, since everything below writes through their handles. On a return
  // here the id stays -1 and the shop is not set up.
  if (!Mgr::Event().isAnyEventHeld() || !Mgr::Event().current()) {
    Log::Error("イベントが開催していないのにイベント広場が開かれようとしている");
    return;
  }
  const QorvEventInfo& event = *Mgr::Event().current();
  currentEventId = event.eventId;
  // Kept in a member because `first`, which is also handed to the shop, points into the front set:
  // the list must hold that set while the pointer is in use.
  currentEventFortunes = HeldFortunesOf(currentEventId);
  const FortuneInfo* first = currentEventFortunes.empty() ? nullptr : &currentEventFortunes.front()->info;
  // The fortune's title picture where it has one, else its banner, else the event's own.
  if (first && !first->titleSpriteKey.empty()) {
    _titleImage->sprite = LocalizeSprite(first->titleSpriteKey);
  } else {
    _titleImage->sprite =
        first && first->banner ? first->banner : Sprite(fmt::format("event/{}/banner", currentEventId));
  }
  _titleText->SetText(Localize(event.headerKey()));
  // An event without a fortune shows no way to one, nor does a game without the fortune menu.
  _fortuneButton->SetActive(first && menuUI().menuPanelUI->panels[MenuIndex::Fortune]);

  EventLeftDays::Show(*_leftDaysText, *_leftDaysImage, EventLeftDays::OfHeldEvent());
  _boardButton->SetOnClick([this] { LeaveForBoard(); });
  _boardButton->Show();

  UpdateUI();
  // The callback holds a handle instead of a bare `this`, so a purchase that ends after the square
  // is gone does nothing here.
  innerPanel->SetEventInfo(currentEventId, first, [state = Handle(*this)] {
    if (state) state->UpdateUI();
  });
  innerPanel->Setup(main());
  PlayEventMusic(event);
  // The square is built under the closed fade: its pictures are decoded on other threads over the frames
  // before it opens, rather than all in its first.
  Renderer::ReadAhead(screen);
}

void EventSquareState::PlayEventMusic(const QorvEventInfo& event) {
  // Each early return in this method leaves `isChangeBgmActive` false, so the room's tune plays on
  // and the exit does not restart it.
  if (event.bgmFurId == -1) return;
  const FurnitureInfo* piece = Defines().furniture.GetInfo(event.bgmFurId);
  if (!piece || piece->type != FurnitureType::Bgm) {
    Log::Warning("指定された家具はBGM家具ではありません");
    return;
  }
  const FurnitureTemplate* shape = Defines().furniture.FindFurnitureTemplate(event.bgmFurId);
  if (!shape) {
    Log::Error("no template for furniture {}", event.bgmFurId);
    return;
  }
  const auto music = std::ranges::find(shape->components, FurnitureComponentClass::BGMChangeFurniture,
                                       &FurnitureComponentData::class_);
  if (music == shape->components.end()) {
    Log::Warning("指定したFurnitureにBGMChangeFurnitureは実装されていません。");
    return;
  }
  if (!music->music) {
    Log::Warning("BGMChangeFurnitureのMusicがnullです。");
    return;
  }
  // Set ahead of the routine's first wait, so an exit during the opening half second still brings
  // the room's music back.
  isChangeBgmActive = true;
  StartRoutine(SwitchMusic(music->music));
}

/// The room's tune fades away before the event's own comes up.
Routine<> EventSquareState::SwitchMusic(Sound clip) {
  Mgr::Audio().FadeOutMusic(0.5f);
  co_await WaitSeconds(0.5f);
  // The player may have left during the wait; going on would start the event's tune in the middle
  // of the exit.
  if (_isLeaving) co_return;
  Mgr::Audio().PlayMusic(clip);
  Mgr::Audio().musicSource->volume = 0;
  Mgr::Audio().FadeInMusic(1);
}

Routine<> EventSquareState::OnEnter() {
  Log::Info("イベント広場に入る");
  headerTextUI->SetText(Localize("menu_event_square"));
  ui().header->LiftCurrency(true);
  // On a screen launched taller than 16:9 the header comes down, and the square's content with it.
  const float lowered = std::trunc(ScreenInitializer::LaunchTallScreenInset(_screen->size().y));
  // With a `lowered` of 80 the title goes to -230 and the shop's top inset to 740, while its
  // bottom stays at 400. Both are worked out from the constants, so entering again does not add
  // up.
  SetAnchoredPositionY(*_top, -(TopDistance + lowered));
  innerPanel->node().Stretch(
      Insets{ShopInsets.left, ShopInsets.top + lowered, ShopInsets.right, ShopInsets.bottom});
  menuUI().HideWindow(false);
  menuUI().bottomMenuUI->Hide(true);
  if (trans().isFadingOut()) co_await trans().FadeIn(0.7f);
}

void EventSquareState::UpdateUI() {
  const QorvEventInfo* event = Mgr::Event().current();
  if (!event) return;
  _candyIcon->sprite = event->candySprite;
  _candyText->SetText(std::to_string(Mgr::Save().play().mission.ev2sizeOfCandies.Get(event->eventId)));
}

/// The square fades away to the room, which opens the fortune panel on the event's first set.
void EventSquareState::OnGoToFortuneButtonClicked() {
  if (_isLeaving || currentEventFortunes.empty()) return;
  if (!menuUI().menuPanelUI->panels[MenuIndex::Fortune]) return;
  StartRoutine(FadeOut(MenuIndex::Fortune, StateType::Main, currentEventFortunes.front()->id()));
}

// True means that the exit has begun, not that the menu exists: FadeOut goes home without opening
// a window when the panel is missing.
bool EventSquareState::LeaveFor(int menuIndex) {
  if (_isLeaving) return false;
  StartRoutine(FadeOut(menuIndex));
  return true;
}

void EventSquareState::OnClosePressed() {
  if (_isLeaving) return;
  StartRoutine(FadeOut(MenuIndex::None));
}

void EventSquareState::LeaveForBoard() {
  if (_isLeaving) return;
  StartRoutine(FadeOut(MenuIndex::None, StateType::Sugoroku));
}

Routine<> EventSquareState::FadeOut(int menuIndex, StateType place, std::optional<int> fortuneSetId) {
  // Set before the first wait and not cleared again: later presses return at their guards, and
  // SwitchMusic stops after its wait.
  _isLeaving = true;
  // However the square is left, the header goes back under the menus.
  ui().header->LiftCurrency(false);
  // Held until the routine ends, so the lock spans the fade, the change of state and the opening
  // of the menu.
  const auto lock = Mgr::UI().Locked();
  if (isChangeBgmActive) Mgr::Audio().FadeOutMusic(1);
  co_await trans().FadeOut(1);
  // Fetched before the change of state; after it the routine works from this reference and its own
  // arguments, not from the state's members.
  MainMenu& menu = menuUI();
  stateManager().ChangeState(place);
  if (menuIndex == MenuIndex::None || !menu.menuPanelUI->panels[menuIndex]) co_return;
  menu.ShowWindow(menuIndex);
  if (menuIndex == MenuIndex::Fortune && fortuneSetId)
    menu.fortuneMenuPanel().SelectCellByFortuneSetId(*fortuneSetId);
}

Routine<> EventSquareState::OnExit(StateType) {
  ui().header->LiftCurrency(false);
  menuUI().bottomMenuUI->Show(true);
  // Skipped when the event brought no music, as the room's tune was then not stopped. Otherwise
  // the tune starts at volume 0 and rises.
  if (isChangeBgmActive) {
    Mgr::Audio().PlayCurrentPhaseMusic();
    Mgr::Audio().musicSource->volume = 0;
    Mgr::Audio().FadeInMusic(1);
  }
  co_return;
}
