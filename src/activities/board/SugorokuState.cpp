/*
 * Runs the board screen: it builds the layout, restores the saved place, sells rolls and walks the
 * piece through a turn. ExecuteSugorokuFlow is the one path for new, resumed and developer turns:
 * it records the turn, passes squares through PassSquare and ends in Land, which closes the
 * record. Rewards go through Grant, which changes the save in memory and _counters; its callers
 * then save and refresh the display. While isSugorokuWorking or _isLeaving is set, the buttons
 * start neither another turn nor an exit. An old record must be settled by ResumeOrIdle before the
 * piece is placed.
 */
#include "activities/board/SugorokuState.h"

#include "activities/board/SugorokuPopups.h"
#include "activities/events/QorvEventManager.h"
#include "core/defines/DefineManager.h"
#include "core/save/SaveJournal.h"
#include "core/tables/BoardAssets.h"
#include "core/text/Localize.h"
#include "core/types/ServerClock.h"
#include "core/util/NodeExtensions.h"
#include "engine/base/Random.h"
#include "flow/Mgr.h"
#include "flow/boot/ScreenInitializer.h"
#include "flow/boot/TransmitScene.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "online/news/NewsManager.h"
#include "online/news/NewsPopups.h"
#include "pet/gift/CharaGiftGetPopup.h"
#include "pet/reward/RewardManager.h"
#include "pet/reward/popups/RewardGetPopup.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/event/EventEntryButton.h"
#include "ui/event/EventIconButton.h"
#include "ui/event/EventLeftDays.h"
#include "ui/header/TopHeaderUI.h"
#include "ui/menu/BottomMenuUI.h"
#include "ui/menu/MainMenu.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/NotificationPopup.h"

using namespace kit;
using namespace SugorokuRules;

namespace {

namespace SugorokuClips {
const Sound diceRoll = "effect/whirl";
const Sound diceDecide = "effect/decisionPop";
const Sound komaMove = "effect/jump";
const Sound sugorokuMusic = "music/board_fair";
}  // namespace SugorokuClips

/// The board's backdrop is a tiled picture that drifts by one tile, over and over.
constexpr float BackdropTile = 160;
constexpr float BackdropSeconds = 4;

/// Where the title starts below the header on a 16:9 screen.
constexpr float TopDistance = 230;

// This flag is kept in the save and tells the next visit that a turn was cut short.
// isSugorokuWorking is separate: it covers only the turn being played on this screen and starts
// out false on entry, even when a saved turn is about to go on.
const std::string& WorkingFlag() {
  return SugorokuState::sugorokuWorkingFlag;
}

/// A turn cut short on the way goes on without a new roll: its die shows the steps still to go, or the face
/// it was rolled with once the piece stands on its last square.
int ResumedFace(const Turn& turn) {
  // A face of 5 with 2 steps left shows 2; with 0 left it shows 5 again, as a die has no face for
  // 0.
  return turn.stepsLeft > 0 ? turn.stepsLeft : turn.face;
}

/// Each counter has a box of its own: a counting counter comes to the front of its siblings, which would
/// reorder the row.
Widget Counter(std::string name, Sprite icon, Handle<CurrencyUI>& ui) {
  return Box({Widget(std::move(name)).Add<CurrencyUI>(std::move(icon)).Bind(ui).Fill()})
      .Width(270)
      .Height(110);
}

}  // namespace

/// A row of six developer turns, kept hidden.
Widget SugorokuState::DebugButtons() {
  Widgets faces;
  for (int face = 1; face <= 6; ++face) {
    faces.push_back(Button(fmt::format("boardDebug{}", face), std::to_string(face), Style::Quiet)
                        .Width(120)
                        .OnClick([this, face] { DiceDebug(face); }));
  }
  return Row(std::move(faces)).Spacing(12).Hug();
}

int SugorokuState::eventId() const {
  return Mgr::Event().currentEventId();
}

// Writes through this reference change the save in memory only; they are kept once SaveFile::Play
// is saved.
SugorokuData& SugorokuState::record() const {
  return Mgr::Save().play().sugoroku;
}

void SugorokuState::OnCreated() {
  Node& screen = node().AddChild("boardScreen");
  screen.Add<Canvas>(CanvasOrder::State, main().uiCamera);
  _screen = screen;
  const Widget title = EventLeftDays::TitleRibbon(_titleText, _leftDaysImage, _leftDaysText);
  const Widget counters =
      Row({Counter("balloons", "board/balloon", _balloonUI),
           Counter("diceCards", "icon/dice_card", _diceCardUI), Counter("laps", "board/start", _lapUI)})
          .Spacing(24)
          .Padding(24, 16)
          .Plated(Theme::Paper, Theme::Round, Theme::Lip)
          .Hug();
  // The tiled picture reaches one tile beyond its box on two sides, and the box clips it, so the
  // drift started in PlayBackdrop uncovers no bare edge.
  Box({Sheet(Theme::Sky),
       Box({Image("hud/gingham")
                .Edit<UIImage>([](UIImage& image) { image.type = ImageType::Tiled; })
                .Bind(_backdrop)
                .Fill(Insets{-BackdropTile, -BackdropTile, 0, 0})})
           .Fill()
           .Clipped(),
       Column({Image({}).Size(688, 120).Bind(_titlePicture).Hidden(), title, counters})
           .Spacing(16)
           .Hug()
           .AlongTop(TopDistance)
           .With([this](Node& node) { _top = node; }),
       Widget("board").Add<SugorokuBoard>().Bind(currentBoard).At(Anchor::Center, 0, -150),
       DebugButtons().At(Anchor::Top, 0, -60).Hidden(),
       Row({IconButton("boardHelp", "icon/help", Theme::Paper, 120).OnClick([this] { OnHelpPressed(); }),
            Widget("squareEntry").Add<EventSquareButton>().Bind(_squareButton), Spacer(),
            Button("boardClose", Localize("close"), Style::Quiet).Width(320).OnClick([this] {
              OnClosePressed();
            })})
           .Spacing(24)
           .Padding(48, 0)
           .AlongBottom(180)})
      .Fill()
      .Build(screen);
  // The piece and the click handlers come after Build because they need the board and the button
  // that the tree above binds.
  Node& pieceHome = currentBoard->pieceParent->AddChild("piece");
  koma = pieceHome.Add<Pawnlet>();
  currentBoard->SetOnClickRollDiceButton([this] { OnRollDiceButtonClicked(); });
  _squareButton->SetOnClick([this] { OnSquarePressed(); });
  _squareButton->Show();
}

// Both refusals still fade the screen in, since the setup that they skip is what does it
// otherwise. The held event is checked first because current() is dereferenced right after.
Routine<> SugorokuState::OnEnter() {
  if (!Mgr::Event().isAnyEventHeld()) {
    Log::Error("現在イベントは開催されていないので処理を中止する");
    co_await trans().FadeIn(0.7f);
    co_return;
  }
  if (!Mgr::Event().current()->hasSugoroku) {
    Log::Error("現在のイベントは双六を持っていないので処理を中止する");
    co_await trans().FadeIn(0.7f);
    co_return;
  }
  co_await SetupSugorokuState();
}

Routine<> SugorokuState::SetupSugorokuState() {
  isSugorokuWorking = false;
  // On a screen launched taller than 16:9 the header comes down, and the title with it.
  SetAnchoredPositionY(
      *_top, -TopDistance - std::trunc(ScreenInitializer::LaunchTallScreenInset(_screen->size().y)));
  menuUI().HideWindow(false);
  menuUI().bottomMenuUI->Hide(true);
  Mgr::Audio().PlayMusic(SugorokuClips::sugorokuMusic);
  // The volume is set to 0 so that the fade starts from silence rather than from whatever level
  // the last screen left.
  Mgr::Audio().musicSource->volume = 0;
  Mgr::Audio().FadeInMusic(1);

  const QorvEventInfo& event = *Mgr::Event().current();
  currentSugorokuInfo = Defines().sugoroku.sugorokuInfoTable.Find(event.sugorokuId);
  PlayBackdrop();
  // The game's own title picture, in the player's language, stands over the ribbon; without one the ribbon
  // names the event.
  const Sprite titlePicture =
      currentSugorokuInfo ? LocalizeSprite(currentSugorokuInfo->titleImageKey) : Sprite();
  _titlePicture->sprite = titlePicture;
  _titlePicture->node().SetActive(static_cast<bool>(titlePicture));
  _titleText->SetText(Localize(event.headerKey()));
  _titleText->node().SetActive(!titlePicture);
  if (currentSugorokuInfo) {
    _isPlayable = currentBoard->Setup(
        Defines().sugoroku.sugorokuBoardTable.GetBoardInfos(currentSugorokuInfo->boardId));
  }
  currentBoard->rollDiceButton->interactable = _isPlayable;
  // This runs before the piece is placed and the counters are read, because it may pull the saved
  // square back onto the board and return dice cards. Done later, the screen would show the old
  // values.
  ResumeOrIdle();
  // A turn that goes on shows its die from the first frame, not the idle face.
  if (const std::optional<Turn> resumed = _isPlayable && Mgr::Save().flag().IsSugorokuFlagOn(WorkingFlag())
                                              ? RecordedTurn(record(), true, SugorokuBoard::SquareCount)
                                              : std::nullopt)
    currentBoard->dice->ShowFace(ResumedFace(*resumed));
  koma->Setup(currentBoard->squares, record().indexOfCurrentStandSquare, record().lapNum);
  // The counters are read from the save once. From here on they are moved by hand, by Grant, by
  // the card payment and by a loss of balloons, so a new way to gain or spend must update them
  // too.
  _counters = {Mgr::Save().play().mission.ev2sizeOfCandies.Get(eventId()),
               Mgr::Save().item().GetSizeOfDiceCard(eventId())};
  ShowCounters(false);
  ShowLeftTime();

  co_await trans().FadeIn(0.7f);
  ui().header->LiftCurrency(true);
  FlagData& flags = Mgr::Save().flag();
  if (!flags.IsSugorokuFlagOn(firstLaunchFlag)) {
    main().popupManager->AddStack<SugorokuFirstLaunchPopup>();
    // The greeting is marked as seen and saved as soon as it is queued, so it does not return if
    // the game ends while it is open.
    flags.AddSugorokuFlag(firstLaunchFlag);
    Mgr::Save().Save(SaveFile::Flag);
  }
  // ResumeOrIdle has already taken the flag off a record that it could not accept, so a set flag
  // comes with a whole turn. That matters, because the flow reads an empty turn as a new one and
  // would roll it without payment.
  if (_isPlayable && flags.IsSugorokuFlagOn(WorkingFlag())) {
    StartRoutine(ExecuteSugorokuFlow(RecordedTurn(record(), true, SugorokuBoard::SquareCount)));
  }
}

void SugorokuState::PlayBackdrop() {
  if (currentSugorokuInfo && currentSugorokuInfo->backgroundImage)
    _backdrop->sprite = currentSugorokuInfo->backgroundImage;
  Node& backdrop = _backdrop->node();
  const Vec2 from = backdrop.anchoredPosition();
  // Each loop moves the picture exactly one tile, 160 units in 4 seconds, so the jump back to the
  // start shows the same pattern and is not seen. A distance that is not a whole number of tiles
  // would make it jerk.
  tween()
      .AnchorPos(backdrop, from + Vec2(BackdropTile, -BackdropTile), BackdropSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Forever);
}

/// A record that does not make a whole turn is dropped, so that the board can be played again.
void SugorokuState::ResumeOrIdle() {
  FlagData& flags = Mgr::Save().flag();
  if (!flags.IsSugorokuFlagOn(WorkingFlag())) return;
  // A whole turn is left for SetupSugorokuState to resume. On a board that cannot be played, even
  // a whole turn is ended here, since it could not be walked to its end.
  if (_isPlayable && RecordedTurn(record(), true, SugorokuBoard::SquareCount)) return;
  // Its price goes back in the currency it was paid in, in the same save that ends it.
  flags.RemoveSugorokuFlag(WorkingFlag());
  const std::optional<Payment> refund = RefundTurn(record(), Mgr::Save().item());
  // A record may have been refused for a square that is off the board. The index is used to place
  // the piece and to look up squares, so it is brought into range before it is saved.
  record().indexOfCurrentStandSquare =
      std::clamp(record().indexOfCurrentStandSquare, 0, SugorokuBoard::SquareCount - 1);
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Play, SaveFile::Item, SaveFile::Flag});
  if (!refund) return;
  // Only gems need an update here: the dice-card counter is filled after this method returns and
  // so already includes returned cards.
  if (refund->kind == TurnPayment::Gem)
    ui().header->currency->gemUI->Play(Mgr::Save().item().gem(), 1, /*isIncrease=*/true);
  NotificationPopup::Enqueue(*main().popupManager, "sugoroku_refund_h", "sugoroku_refund_c");
}

void SugorokuState::ShowCounters(bool isAnimated) {
  const auto show = [isAnimated](CurrencyUI& ui, int value) {
    // A counter that already shows its value is left alone, so callers can refresh all three after
    // any change without animating those that stayed the same.
    if (ui.currentValue() == value) return;
    if (isAnimated) {
      ui.Play(value, 1, value > ui.currentValue());
    } else {
      ui.UpdateUI(value);
    }
  };
  show(*_balloonUI, _counters.balloons);
  show(*_diceCardUI, _counters.diceCards);
  show(*_lapUI, koma->CurrentLapValue);
}

void SugorokuState::ShowLeftTime() {
  EventLeftDays::Show(*_leftDaysText, *_leftDaysImage, EventLeftDays::OfHeldEvent());
}

// Opening the popup costs nothing; the price is checked and taken only when one of its buttons is
// pressed.
void SugorokuState::OnRollDiceButtonClicked() {
  Log::Info("サイコロボタンクリック");
  if (isSugorokuWorking || _isLeaving) {
    Log::Info("双六が稼働中のためボタンクリックはできない");
    return;
  }
  if (!_isPlayable || !currentSugorokuInfo) return;
  const Handle<DiceRollPopup> popup = main().popupManager->AddStack<DiceRollPopup>();
  popup->SetupLayout(currentSugorokuInfo->IsGemPaymentEnabled());
  popup->SetDiceCardIcon(Mgr::Event().current()->diceCardSprite);
  popup->SetValue(_counters.diceCards, Mgr::Save().item().gem(), currentSugorokuInfo->requiredCardValue,
                  currentSugorokuInfo->requiredGemValue);
  // The popup lives in the room's queue, which the board may leave first.
  popup->onRollByCardButtonClicked = [state = Handle(*this), popup] {
    if (state) state->StartRoutine(state->RollByCard(popup));
  };
  popup->onRollByGemButtonClicked = [state = Handle(*this), popup] {
    if (state) state->StartRoutine(state->RollByGem(popup));
  };
}

Routine<> SugorokuState::RollByCard(Handle<DiceRollPopup> popup) {
  // Both popup buttons can start a routine, and each can be pressed again. Once the first has
  // begun a turn, later ones stop here before they pay.
  if (isSugorokuWorking) co_return;
  const int price = currentSugorokuInfo->requiredCardValue;
  if (Mgr::Save().item().GetSizeOfDiceCard(eventId()) < price) {
    NotificationPopup::Push(*main().popupManager, "menu_dice_card_h", "menu_dice_card_c");
    co_return;
  }
  if (popup) popup->Close();
  // The cards leave the items in memory only. ExecuteSugorokuFlow saves that together with the
  // turn's record, so nothing should save or wait between the two, or the price could be kept
  // without a turn to show for it.
  const Payment payment = PayByDiceCard(Mgr::Save().item(), eventId(), price);
  _counters.diceCards -= price;
  ShowCounters(false);
  co_await ExecuteSugorokuFlow(std::nullopt, payment);
}

Routine<> SugorokuState::RollByGem(Handle<DiceRollPopup> popup) {
  if (isSugorokuWorking) co_return;
  const int price = currentSugorokuInfo->requiredGemValue;
  // A negative price has to be stopped here, because the check below would let it through: no gem
  // count of 0 or more is less than it.
  if (price < 0) co_return;
  if (Mgr::Save().item().gem() < price) {
    NotificationPopup::Push(*main().popupManager, "menu_shop_ins_gem_h", "menu_shop_ins_gem_c");
    co_return;
  }
  if (popup) popup->Close();
  const Payment payment = PayByGem(Mgr::Save().item(), price);
  ui().header->currency->gemUI->PlayConsume(-price);
  co_await ExecuteSugorokuFlow(std::nullopt, payment);
}

// With a resumed turn, the payment is ignored and nothing is recorded again, as the save already
// holds both. Without one, a face is drawn, or taken from debugDiceNum for a developer, and the
// turn is saved before the die or the piece moves. The outcome is thus fixed from the start:
// ending the game during the roll cannot change the face.
Routine<> SugorokuState::ExecuteSugorokuFlow(std::optional<Turn> resumed, Payment payment, bool isDeveloper) {
  isSugorokuWorking = true;
  currentBoard->rollDiceButton->interactable = false;
  Turn turn;
  if (resumed) {
    turn = *resumed;
  } else {
    // The payment, the face and the square it leaves from are kept as one, before anything moves.
    const int face = isDeveloper ? std::clamp(debugDiceNum, 1, 6) : Random::Range(1, 7);
    RecordTurn(record(), face, payment);
    Mgr::Save().flag().AddSugorokuFlag(WorkingFlag());
    SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Item, SaveFile::Play, SaveFile::Flag});
    turn = {face, record().indexOfCurrentStandSquare, record().indexOfCurrentStandSquare, face};
  }
  if (isDeveloper) {
    currentBoard->dice->SetDebugDiceNum(turn.face);
  } else if (turn.stepsLeft < turn.face) {
    // This is a resumed turn that had already moved, so its die is shown without a roll. One that
    // never left its square still has all its steps and takes the branch below, which plays the
    // roll again but stops on the recorded face.
    currentBoard->dice->ShowFace(ResumedFace(turn));
  } else {
    Mgr::Audio().PlaySound(SugorokuClips::diceRoll);
    co_await currentBoard->dice->RollDiceDecideFace(turn.face);
    co_await ShowDecidedFace();
  }

  // With a face of 3, the steps with 3 and 2 left go through PassSquare, and the last one leaves
  // its square's reward to Land.
  for (; turn.stepsLeft > 0; --turn.stepsLeft) {
    const int square = co_await koma->HopToNext();
    Mgr::Audio().PlaySound(SugorokuClips::komaMove);
    // The place is written before either save below, because RecordedTurn works out the steps left
    // from it. An old place would make a resumed turn walk the same square, and collect from it,
    // twice.
    record().indexOfCurrentStandSquare = square;
    if (turn.stepsLeft == 1) {
      // If the game ends after this save, the record has 0 steps left: the next visit skips the
      // loop and goes straight to Land, so the landing reward is still given.
      Mgr::Save().Save(SaveFile::Play);
      co_await WaitSeconds(koma->stopDuration);
    } else {
      co_await PassSquare(square);
    }
  }
  co_await Land(record().indexOfCurrentStandSquare);
  // The roll button stays off until the last popup is closed, so a new turn cannot begin behind
  // the results of this one.
  co_await main().popupManager->Emptied();
  isSugorokuWorking = false;
  currentBoard->rollDiceButton->interactable = _isPlayable;
}

/// A developer's turn: that face, no payment and no roll.
void SugorokuState::DiceDebug(int face) {
  // The turn that follows moves the piece, grants rewards and is saved like a rolled one. Its
  // payment is empty, so RefundTurn has nothing to return for it.
  if (isSugorokuWorking || _isLeaving || !_isPlayable) return;
  debugDiceNum = face;
  StartRoutine(ExecuteSugorokuFlow(std::nullopt, {}, /*isDeveloper=*/true));
}

Routine<> SugorokuState::ShowDecidedFace() {
  // The roll's sound is stopped here, once the die has settled, so its length follows the roll and
  // not the clip.
  Mgr::Audio().StopSound();
  Mgr::Audio().PlaySound(SugorokuClips::diceDecide);
  const Handle<DiceDecidePopup> popup = main().popupManager->AddStack<DiceDecidePopup>({.noAnim = true});
  popup->Setup(currentBoard->dice->CurrentDiceFace());
  co_await NextFrame();
  co_await popup->StartAnimation();
  popup->Close();
}

/// A square passed on the way: its reward when it gives one to passers, a lap at the start. Each is saved
/// with the piece's new place.
Routine<> SugorokuState::PassSquare(int square) {
  const SugorokuBoardInfo& row = *currentBoard->squares[square]->Info();
  if (row.canThroughGet && row.squareType != SquareType::Start) {
    // When the row's bounds give no amount, control falls through to the plain save and pause at
    // the end, so the new place is kept even without a reward.
    const std::optional<QorvReward> reward = PickReward(row);
    if (reward) {
      Grant(*reward);
      SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Play, SaveFile::Item});
      ShowCounters(false);
      co_await koma->ShowItemGetDisplay(reward->iconSprite(), reward->value);
      co_return;
    }
  } else if (row.squareType == SquareType::Start) {
    co_await HandleStartSquare();
    co_return;
  }
  Mgr::Save().Save(SaveFile::Play);
  co_await WaitSeconds(koma->stopDuration);
}

Routine<> SugorokuState::HandleStartSquare() {
  Log::Info("スタートマスに到達した");
  const std::optional<QorvReward> gift = CountLap();
  // The gift and the lap are saved before any popup shows, so closing the game on the popup loses
  // neither. The wait at the end holds the next hop until the player has closed it.
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Play, SaveFile::Item});
  ShowCounters(true);
  ShowLapGift(gift);
  co_await main().popupManager->Emptied();
}

// Changes the save in memory and leaves saving to the caller, because a pass and a landing save
// different sets of files. The lap counts even when the table has no rows and there is no gift.
std::optional<QorvReward> SugorokuState::CountLap() {
  std::optional<QorvReward> gift;
  if (const auto& laps = Defines().sugoroku.sugorokuLapTable; !laps.rows.empty()) {
    const SugorokuLapInfo& lap = laps.GetRandomInfo();
    Log::Info("周回報酬は{}:{}；{}", lap.rewardType, lap.rewardId, lap.rewardValue);
    gift = QorvReward(lap.rewardType, lap.rewardId, lap.rewardValue);
    Grant(*gift);
  }
  koma->CurrentLapValue += 1;
  record().lapNum = koma->CurrentLapValue;
  return gift;
}

// Only shows the gift, which CountLap has already granted. The row is looked up by id alone, and
// an id of another reward type may match a gift by chance, so the type is checked as well.
void SugorokuState::ShowLapGift(const std::optional<QorvReward>& gift) {
  if (!gift) return;
  const CharaGift* row = Defines().charaGift.infoTable.Find(gift->rewardId);
  if (gift->rewardType() != RewardType::CharaGift || !row) {
    main().rewardManager->ShowRewardPopup(*gift, false);
    return;
  }
  main().popupManager->AddStack<CharaGiftGetPopup>()->SetupForSugorokuLapReward(
      *row, RewardManager::GetSizeOf(RewardType::CharaGift, row->giftId));
}

void SugorokuState::Grant(const QorvReward& reward) {
  RewardManager::AddReward(reward);
  Count(reward, eventId(), _counters);
}

/// The square stood on gives its reward, and the turn is over in the same save; a chance to multiply it
/// comes after, and is a purchase of its own.
Routine<> SugorokuState::Land(int square) {
  const SugorokuBoardInfo& row = *currentBoard->squares[square]->Info();
  // The reward is drawn once, before the switch, and the same value is granted and later shown.
  // For a Lost square it is the amount to take. Each case clears it when there is no gain to show.
  std::optional<QorvReward> reward = PickReward(row);
  std::optional<QorvReward> lapGift;
  std::optional<int> lost;
  switch (row.squareType) {
    case SquareType::Start:
      reward.reset();
      lapGift = CountLap();
      break;
    case SquareType::Get:
      // On a square with isAdsUp the reward is dropped before it is granted, so nothing is given
      // or shown for it.
      if (row.isAdsUp) reward.reset();
      if (reward) Grant(*reward);
      break;
    case SquareType::GetRandom:
      if (reward) Grant(*reward);
      break;
    case SquareType::Lost:
      Log::Info("アイテムを消す処理発動");
      if (reward && reward->rewardType() == RewardType::Candy && reward->rewardId == BalloonEventId) {
        // A loss is limited to what the save holds: a square that takes 5 from a player with 3
        // takes 3, and the counter drops by the same 3.
        lost = LostAmount(reward->value, Mgr::Save().play().mission.ev2sizeOfCandies.Get(BalloonEventId));
        Mgr::Save().play().mission.ConsumeCandies(BalloonEventId, *lost);
        _counters.balloons -= *lost;
      } else {
        Log::Info("5周年ではないため、一時的に何もしない");
      }
      reward.reset();
      break;
  }
  // The record is closed before the save that holds the reward. Were it closed in a later one, a
  // game ended between the two would resume the turn with 0 steps left and grant the landing
  // again.
  Mgr::Save().flag().RemoveSugorokuFlag(WorkingFlag());
  ClearTurn(record());
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Play, SaveFile::Item, SaveFile::InPlay, SaveFile::Flag});
  ShowCounters(true);

  ShowLapGift(lapGift);
  if (row.squareType == SquareType::GetRandom && reward) {
    main().popupManager->AddStack<ChestGetPopup>();
    // The reward popup below is added only after the chest has been closed, so the contents do not
    // show before the chest is opened.
    co_await main().popupManager->Emptied();
  }
  // Shown even when nothing was held to lose, so the square never passes in silence.
  if (lost) {
    const Handle<LostBalloonPopup> popup = main().popupManager->AddStack<LostBalloonPopup>();
    popup->SetMainText(*lost);
    popup->SetIcon(Mgr::Event().current()->candySprite);
  }
  if (reward) main().rewardManager->ShowRewardPopup(*reward, false);
  if (reward && row.squareType == SquareType::Get && row.isGemUp) co_await OfferChance(*reward, row);
}

// Both arguments are taken by value because the routine waits several times and must not depend on
// the caller's variables. The landing reward is already granted and saved, so each early return
// leaves the player with it.
Routine<> SugorokuState::OfferChance(QorvReward reward, SugorokuBoardInfo row) {
  co_await main().popupManager->Emptied();
  // The popup lives in the room's queue, longer than this routine may.
  const auto isTaken = std::make_shared<bool>(false);
  const Handle<RewardUpChancePopup> chance = main().popupManager->AddStack<RewardUpChancePopup>();
  chance->SetMainText(reward.value, row.upMinValue, row.upMaxValue, ChanceGemPrice);
  // The button only notes the choice. The price is taken after the popups are gone, so pressing it
  // twice still buys once, and closing the popup any other way buys nothing.
  chance->onChallengeByGem = [isTaken] { *isTaken = true; };
  co_await main().popupManager->Emptied();
  if (!*isTaken) co_return;
  if (Mgr::Save().item().gem() < ChanceGemPrice) {
    NotificationPopup::Push(*main().popupManager, "menu_shop_ins_gem_h", "menu_shop_ins_gem_c");
    co_await main().popupManager->Emptied();
    co_return;
  }
  const int multiplier = ChanceMultiplier(row.upMinValue, row.upMaxValue);
  // Only the difference is granted, because Land has already given the reward itself: 30 with a
  // multiplier of 3 makes 90, so 60 are added here. The multiplier is at least 2, so the extra is
  // never less than the first reward.
  const QorvReward extra(reward.rewardType(), reward.rewardId, reward.value * multiplier - reward.value);
  Mgr::Save().item().ConsumeGem(ChanceGemPrice);
  Grant(extra);
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Item, SaveFile::Play});
  ui().header->currency->gemUI->PlayConsume(-ChanceGemPrice);
  ShowCounters(true);
  // The row is needed only for the popup. Without one the extra is still paid and saved, and just
  // the popup is left out. It shows the full total, 90 in the example above, not the 60 added.
  if (const RewardInfo* rewardRow = Defines().rewardTable.FindAny(reward.rewardType(), reward.rewardId)) {
    const Handle<RewardGetPopup> doubled = main().popupManager->AddStack<RewardGetPopup>();
    doubled->SetupFor5thDoubleBalloon(*rewardRow, reward.value, multiplier, reward.value * multiplier);
    // The event's own balloon, not the row's candy.
    doubled->icon_image->sprite = reward.iconSprite();
  }
  co_await main().popupManager->Emptied();
}

/// The rules are a news article with pictures of their own; the news popup shows it, pages and all. Before
/// the news have been fetched, the rules come in a few words.
void SugorokuState::OnHelpPressed() {
  Log::Info("ヘルプボタンクリック");
  bool isShown = false;
  for (const QorvNews& news : Mgr::News().fetchedNews) {
    // The loop does not stop at the first match, so each fetched article with this key is shown.
    if (news.key != BoardAssets::HelpNewsKey) continue;
    NewsPopupManager::Of(main()).ShowNewsPopup(news);
    isShown = true;
  }
  if (!isShown) NotificationPopup::Enqueue(*main().popupManager, "sugoroku_help_h", "sugoroku_help_c");
}

void SugorokuState::OnClosePressed() {
  // A turn is finished first: leaving halfway would only replay it on the next visit.
  if (isSugorokuWorking || _isLeaving) {
    Log::Info("双六が稼働中のため閉じられない");
    return;
  }
  StartRoutine(BackTo(StateType::Main));
}

// True means that leaving has begun, not that it is done: the state changes later, after BackTo
// has faded the screen out.
bool SugorokuState::LeaveFor(int menuIndex) {
  if (isSugorokuWorking || _isLeaving) {
    Log::Info("双六が稼働中のため閉じられない");
    return false;
  }
  StartRoutine(BackTo(StateType::Main, menuIndex));
  return true;
}

void SugorokuState::OnSquarePressed() {
  if (isSugorokuWorking || _isLeaving) {
    Log::Info("双六が稼働中のため閉じられない");
    return;
  }
  StartRoutine(BackTo(StateType::EventSquare));
}

Routine<> SugorokuState::BackTo(StateType place, int menuIndex) {
  // Set before the first wait, so that the roll, close and menu handlers refuse during the
  // one-second fade. The lock lives in the routine and holds until it ends, past the change of
  // state.
  _isLeaving = true;
  const auto lock = Mgr::UI().Locked();
  Mgr::Audio().FadeOutMusic(1);
  ui().header->LiftCurrency(false);
  co_await trans().FadeOut(1);
  // The menu is fetched before the state changes, so the line after the change uses only local
  // values and nothing of a state that has been left.
  MainMenu& menu = menuUI();
  stateManager().ChangeState(place);
  // A menu index without a panel opens no window, and the player simply arrives at the new state.
  if (menuIndex != MenuIndex::None && menu.menuPanelUI->panels[menuIndex]) menu.ShowWindow(menuIndex);
}

// Undoes what the setup did to the shared header, bottom menu and music. The currency is lowered
// here as well as in BackTo, which covers an exit that did not go through it.
Routine<> SugorokuState::OnExit(StateType) {
  ui().header->LiftCurrency(false);
  menuUI().bottomMenuUI->Show(true);
  Mgr::Audio().PlayCurrentPhaseMusic();
  Mgr::Audio().musicSource->volume = 0;
  Mgr::Audio().FadeInMusic(2);
  co_return;
}
