/*
 * Shows one fortune set at a time in a single reused cell and runs the draws started from it.
 * Arrows, swipes and direct selection change an index into a copy of the manager's list, and the
 * cell is then filled anew from the chosen set. A press on a draw button passes from the cell to
 * the panel, which settles the payment, draws, saves everything together and only then presents
 * the prizes. An ad draw takes the same way, with a watched video in place of the price. When the
 * result popup closes, the header counters and the cell catch up with the saves.
 */
#include "activities/fortune/FortuneMenuPanelUI.h"

#include "activities/fortune/FortuneManager.h"
#include "activities/fortune/FortunePopups.h"
#include "core/defines/HeldEvent.h"
#include "core/types/ServerClock.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/main/MainState.h"
#include "flow/state/StateManager.h"
#include "store/ads/AdManager.h"
#include "store/analytics/QorvAnalytics.h"
#include "ui/canvas/HudKit.h"
#include "ui/canvas/UICanvas.h"
#include "ui/event/EventIconButton.h"
#include "ui/event/EventLeftDays.h"
#include "ui/header/CurrencyUI.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/GemYesNoPopup.h"
#include "ui/popup/general/LoadingPopup.h"
#include "ui/popup/general/NotificationPopup.h"
#include "ui/widget/SwipePager.h"

using namespace kit;
using namespace FortuneDraws;

namespace {

/// Each set has a colour for its banner, by its place in the schedule.
constexpr std::array BannerColors{Theme::Violet, Theme::Pink, Theme::Sky,
                                  Theme::Mint,   Theme::Sun,  Theme::Peach};

// A set without a stored date counts as reusable now, which gives a remainder of zero. Zero or
// less means that the ad draw is open; the button and AdDraw both judge by this.
TimeSpan AdRemaining(const Fortune& fortune) {
  const DateTime now = ServerClock::Now();
  const ItemData& item = Mgr::Save().item();
  const DateTime reuse =
      item.adsFortuneReuseDate.contains(fortune.id()) ? item.GetFortuneAdsDateTime(fortune.id()) : now;
  return reuse - now;
}

std::string ClockText(TimeSpan left) {
  // Two digits are enough for the hours, since NextAdReuseTime sets a wait of at most 12 hours.
  return fmt::format("{:02}:{:02}:{:02}", left.hours(), left.minutes(), left.seconds());
}

// Every type other than Gem is read as coins.
int HeldCurrency(PriceType type) {
  return type == PriceType::Gem ? Mgr::Save().item().gem() : Mgr::Save().inplay().coin;
}

}  // namespace

// A cell
// -----------------------------------------------------------------------------------------------------

void FortuneScrollCell::OnCreated() {
  const auto pill = [](std::string key, Color color) {
    return Row({Label(Localize(key), Theme::SmallText).Heavy().OneLine()})
        .Padding(20, 6)
        .Plated(color, Theme::Round)
        .TextColor(Theme::White);
  };
  // Built ahead of the banner because the banner's box takes the two finished widgets as its last
  // children.
  Widgets decorations = _decorations.Build({900, 300});
  const Widget banner =
      Box({Image({})
               .Fill(Insets::All(6))
               .Edit<UIImage>([](UIImage& image) { image.preserveAspect = false; })
               .Bind(_bannerPicture),
           Column({Label("", 70).Heavy().Outlined().OneLine().Bind(_title),
                   // Narrow enough to stand between the lanterns and garlands that hang at the banner's ends.
                   Image({}).Size(560, 98).Bind(_titleImage),
                   Body().TextColor(Theme::Paper).Outlined().Bind(_annotation)})
               .Spacing(8)
               .Justify(Alignment::Center)
               // Below the pills along the top, clear of the ribbon along the bottom.
               .Fill(Insets{24, 44, 24, 96}),
           pill("fortune_new_mark", Theme::Heart).At(Anchor::TopLeft, 28, -20).Bind(_newLabel),
           Row({Icon(EventLeftDays::authored, 44).Bind(_leftDaysImage),
                Label("", Theme::SmallText).Heavy().OneLine().Bind(_leftDays)})
               .Spacing(6)
               .Padding(18, 6)
               .Plated(Theme::Paper, Theme::Round)
               .At(Anchor::TopRight, -24, -20),
           Box({Image({}).Fill().Bind(_ribbonImage), Label("", Theme::SmallText)
                                                         .Heavy()
                                                         .OneLine()
                                                         .TextColor(Theme::Ink)
                                                         .Bind(_ribbonText)
                                                         .Fill(Insets{90, 8, 90, 14})})
               .Size(560, 70)
               .At(Anchor::Bottom, 0, -30)
               .Bind(_footer),
           decorations[0], decorations[1]})
          .Height(330)
          .Plated(Theme::Violet, Theme::Corner, Theme::Lip)
          .Bind(_banner);
  const Widget ticket =
      Row({Icon({}, 56).Bind(_ticketIcon), Label("", Theme::BodyText).Heavy().Bind(_ticketText)})
          .Spacing(8)
          .Bind(_ticketUI);
  const Widget info =
      Row({Label("", Theme::SmallText).Heavy().TextColor(Theme::DeepViolet).Bind(_guaranteedText)})
          .Padding(20, 8)
          .Plated(Theme::Cream, Theme::Round)
          .Bind(_guarantee);
  // The click handler reads the set and the ticket choice when pressed, not when built, so one
  // button serves whichever set the cell shows at the time.
  const Widget one =
      ButtonOf("fortuneDraw1",
               {Label(Localize("fortune_draw_one"), Theme::ButtonText).Heavy(),
                Row({Icon({}, 54).Bind(_currencyIcon), Label("", Theme::ButtonText).Heavy().Bind(_price)})
                    .Spacing(4)
                    .Bind(_oneDrawPrice),
                pill("fortune_free", Theme::Heart).Bind(_firstTime)})
          .Grow()
          .OnClick([this] { onDrawPressed(_fortune, useTicket_oneDraw, false); });
  // Passes its own ticket choice, because the stock may cover one draw but not seven.
  const Widget seven =
      ButtonOf("fortuneDraw7", {Label(Localize("fortune_draw_seven"), Theme::ButtonText).Heavy(),
                                Icon({}, 54).Bind(_currencyIconContinuous),
                                Label("", Theme::ButtonText).Heavy().Bind(_priceContinuous)})
          .Grow()
          .OnClick([this] { onDrawPressed(_fortune, useTicket_continuoysDraw, true); });
  const Widget ad = ButtonOf("fortuneDrawAd", {Icon("icon/ad", 60),
                                               Label(Localize("fortune_draw_ad"), Theme::ButtonText).Heavy()})
                        .Grow()
                        .OnClick([this] { onDrawAdPressed(_fortune); });
  const Widget adTime = Row({Label(Localize("menu_fortune_time_until_drawable"), Theme::SmallText),
                             Label("", Theme::SmallText).Heavy().Bind(_drawableTimeNum)})
                            .Spacing(8)
                            .Bind(_drawableTime);
  // The paid single draw and the ad draw share the first places in this row, and SwitchAdMode
  // shows one of them at a time. The seven-draw button stays in both modes.
  Column({banner, Gap(36), Row({info, Spacer(), ticket}).Height(76),
          Row({Box({one}).Grow().Bind(_drawBtn), Box({ad}).Grow().Bind(_drawAdBtn), seven}).Spacing(20),
          Row({Button("fortuneDetail", Localize("fortune_detail"), Style::Quiet).OnClick([this] {
                 onDetailPressed(_fortune);
               }),
               Spacer(), adTime,
               Button("fortuneAdMode", Localize("fortune_ad_mode"), Style::Quiet)
                   .OnClick([this] { SwitchAdMode(!isAdMode); })
                   .Bind(_changeButton)})
              .Spacing(16)})
      .Spacing(20)
      .Become(node());
  _secsTimer = node().Add<SecsTimer>(true);
}

// Setup decides price and icon of the single draw first; the free mark then hides that price row
// if the first draw is still unused.
void FortuneScrollCell::UpdateContent(std::shared_ptr<Fortune> fortune) {
  Setup(fortune);
  SetFirstTimeFree(IsFirstTimeFree(*fortune, Mgr::Save().flag()));
}

// The cell is reused from set to set, so each optional part is switched both on and off here. A
// part that was only switched on would stay visible for the next set.
void FortuneScrollCell::Setup(std::shared_ptr<Fortune> fortune) {
  _fortune = std::move(fortune);
  const Fortune& set = *_fortune;
  _newLabel->SetActive(set.holdInfo && set.holdInfo->isNew);
  // The clock turns amber in a set's last week and red on its last day.
  if (set.holdInfo && set.holdInfo->HasHoldingDate() && ServerClock::hasFetched()) {
    EventLeftDays::Show(*_leftDays, *_leftDaysImage, set.holdInfo->EndDate() - ServerClock::Now());
  } else if (set.holdInfo && set.holdInfo->eventId > 0 && HeldEvent::holdInfo()) {
    // An event's set goes when its event does.
    EventLeftDays::Show(*_leftDays, *_leftDaysImage, EventLeftDays::OfHeldEvent());
  } else {
    _leftDays->SetText(Localize("fortune_special_label"));
    _leftDaysImage->sprite = EventLeftDays::authored;
  }
  const ItemData& item = Mgr::Save().item();
  // The event count is already 0 unless the set's event is the one held, so the tests below need
  // not ask about the event again.
  const int eventTickets = UsableEventTickets(set, item), tickets = item.sizeOfFortuneTicket;
  SetOneDrawButton(eventTickets, tickets);
  SetContinuousDrawButton(eventTickets, tickets);
  _ticketUI->SetActive(eventTickets > 0 || tickets > 0);
  _ticketIcon->sprite = eventTickets > 0 && HeldEvent::info()
                            ? HeldEvent::info()->ticketSprite
                            : Defines().res.GetCurrencyIcon(PriceType::FortuneTicket);
  // Shows one kind of ticket and not the sum: with 3 event tickets and 5 ordinary ones the text is
  // ×3.
  _ticketText->SetText(fmt::format("×{}", eventTickets > 0 ? eventTickets : tickets));
  _title->SetText(Localize(set.info.nameKey()));
  // A title picture replaces the written title, so exactly one of the two is visible.
  const bool hasTitlePicture = !set.info.titleSpriteKey.empty();
  _title->node().SetActive(!hasTitlePicture);
  _titleImage->SetActive(hasTitlePicture);
  if (hasTitlePicture) _titleImage->Get<UIImage>()->sprite = LocalizeSprite(set.info.titleSpriteKey);
  _annotation->SetText(Localize(set.info.annotationKey()));
  // The colour follows the set's id: with six colours, id 8 gives index 2, which is Sky. Taking
  // the absolute value first keeps a negative id from turning into a huge unsigned index.
  _banner->Get<Plate>()->SetColor(
      BannerColors[static_cast<size_t>(std::abs(set.id())) % BannerColors.size()]);
  _bannerPicture->SetActive(static_cast<bool>(set.info.banner));
  if (set.info.banner) _bannerPicture->Get<UIImage>()->sprite = set.info.banner;
  // The ribbon tells the chance of the best prizes, where the set has them.
  _footer->SetActive(static_cast<bool>(set.info.footerRibbon));
  if (set.info.footerRibbon) _ribbonImage->sprite = set.info.footerRibbon;
  // This is the chance fixed when the set was built, so the ribbon does not change as prizes are
  // won.
  const float best = set.probabilityOfRarityAppearing[ToInt(Rarity::UltraRare)];
  _ribbonText->node().SetActive(best > 0);
  if (best > 0)
    _ribbonText->SetText(Localize("fortune_ribbon_chance", "★6", FortuneRules::ProbabilityText(best)));
  // Needs the set's candidates to be checked already; the sets in the manager's list are. Without
  // a guarantee, or with no ultra-rare left, the line is hidden.
  const std::optional<int> remaining = FortuneRules::GuaranteeRemaining(set, Mgr::Save().cached());
  _guarantee->SetActive(remaining.has_value());
  if (remaining) _guaranteedText->SetText(Localize("fortune_guaranteed", *remaining, "★6"));
  _decorations.ShowDecoration(set.id());
  _changeButton->SetActive(false);
  // Returns to the paid button first, since the set shown before may have left ad mode on. Only
  // the hodgepodge set switches it on again and offers the button to change modes.
  SwitchAdMode(false);
  if (set.id() == FortuneInfo::HodgepodgeSetId) {
    _changeButton->SetActive(true);
    SwitchAdMode(true);
    _secsTimer->Setup();
    _secsTimer->AddListener(*this);
  }
}

// Any ticket at all makes the single draw a ticket draw, and event tickets lend their icon first,
// in the same order in which PlanPayment spends them.
void FortuneScrollCell::SetOneDrawButton(int eventTickets, int tickets) {
  const FortuneInfo& info = _fortune->info;
  useTicket_oneDraw = tickets > 0 || eventTickets > 0;
  if (useTicket_oneDraw) {
    _price->SetText("1");
    _currencyIcon->sprite = eventTickets > 0 && HeldEvent::info()
                                ? HeldEvent::info()->ticketSprite
                                : Defines().res.GetCurrencyIcon(PriceType::FortuneTicket);
    _price->SetColor(Theme::White);
    return;
  }
  _price->SetText(hud::Grouped(info.price));
  // A red price does not disable the button. The press still leads to SettlePayment, which offers
  // gems for missing coins or explains the shortage.
  _price->SetColor(HeldCurrency(info.priceType) >= info.price ? Theme::White : Color{1, 0, 0, 1});
  _currencyIcon->sprite = Defines().res.GetCurrencyIcon(info.priceType);
}

void FortuneScrollCell::SetContinuousDrawButton(int eventTickets, int tickets) {
  const FortuneInfo& info = _fortune->info;
  // Seven of one kind are needed. Four event tickets and three ordinary ones leave the price in
  // coins or gems, in line with PlanPayment, which does not mix the kinds either.
  useTicket_continuoysDraw = tickets > 6 || eventTickets > 6;
  if (useTicket_continuoysDraw) {
    _priceContinuous->SetText("7");
    _currencyIconContinuous->sprite = eventTickets >= 7 && HeldEvent::info()
                                          ? HeldEvent::info()->ticketSprite
                                          : Defines().res.GetCurrencyIcon(PriceType::FortuneTicket);
    _priceContinuous->SetColor(Theme::White);
    return;
  }
  _priceContinuous->SetText(hud::Grouped(info.price * 7));
  _priceContinuous->SetColor(HeldCurrency(info.priceType) >= info.price * 7 ? Theme::White
                                                                            : Color{1, 0, 0, 1});
  _currencyIconContinuous->sprite = Defines().res.GetCurrencyIcon(info.priceType);
}

// The free mark and the price row share the button, and one takes the other's place.
void FortuneScrollCell::SetFirstTimeFree(bool isFree) {
  _firstTime->SetActive(isFree);
  _oneDrawPrice->SetActive(!isFree);
}

void FortuneScrollCell::SwitchAdMode(bool isOn) {
  isAdMode = isOn;
  _drawBtn->SetActive(!isOn);
  _drawAdBtn->SetActive(isOn);
  // Refreshes at once, so that the countdown and the button match the new mode without waiting for
  // another update.
  UpdateAdButton();
}

void FortuneScrollCell::UpdateAdButton() {
  // No set has been given to the cell yet, so there is no ad date to look up.
  if (!_fortune) return;
  const TimeSpan left = AdRemaining(*_fortune);
  // The button opens at zero seconds, and the countdown is hidden by the same limit, so the two
  // never contradict each other. The text may be negative by then, but it is not visible.
  _drawAdBtn->GetInChildren<UIButton>()->interactable = left.totalSeconds() <= 0;
  _drawableTime->SetActive(isAdMode && left.totalSeconds() > 0);
  _drawableTimeNum->SetText(ClockText(left));
}

// The panel
// ---------------------------------------------------------------------------------------------------

void FortuneMenuPanelUI::OnCreated() {
  // The arrows pass the neighbouring index as it is, even -1 or one past the end. SelectCell does
  // the wrapping and needs the raw value to know the direction.
  const Widget arrows =
      Row({ButtonOf("fortuneLeft", {Icon("icon/back", 60)}, Style::Quiet)
               .Width(130)
               .OnClick([this] { SelectCell(_selectedIndex - 1); })
               .Bind(_leftBtn),
           Spacer(), Row({}).Spacing(18).Bind(_dots), Spacer(),
           ButtonOf("fortuneBonusInfo", {Icon("icon/help", 60)}, Style::Quiet).Width(130).OnClick([this] {
             OnBonusDetailBtnPressed();
           }),
           ButtonOf("fortuneRight", {Icon("icon/next", 60)}, Style::Quiet)
               .Width(130)
               .OnClick([this] { SelectCell(_selectedIndex + 1); })
               .Bind(_rightBtn)})
          .Spacing(16);
  // The cell and the text for an empty offer lie in the same box, and UpdateData shows one or the
  // other.
  Frame({arrows, Box({Box().Add<FortuneScrollCell>().Bind(_cell).Fill(),
                      Body(Localize("fortune_none_on_offer")).Fill().Bind(_empty)})
                     .Grow()
                     .With([this](Node& pages) { _pager = pages.Add<SwipePager>(); })})
      .Become(node());
  // A running slide is stopped when the finger takes hold, or the tween and the drag would both
  // set the cell's position.
  _pager->onBegin = [this] { _slide.Kill(); };
  _pager->onDrag = [this](float pages) { FollowDrag(pages); };
  _pager->onRelease = [this](int turn) { OnDragReleased(turn); };
  // The cell only reports presses. The panel owns the routines that pay and draw, so the cell
  // needs to know nothing about popups or saves.
  _cell->onDrawPressed = [this](auto fortune, bool useTicket, bool isContinuous) {
    OnDrawPressed(std::move(fortune), useTicket, isContinuous);
  };
  _cell->onDrawAdPressed = [this](auto fortune) { OnDrawAdPressed(std::move(fortune)); };
  _cell->onDetailPressed = [this](auto fortune) { OnDetailedPressed(std::move(fortune)); };
}

bool FortuneMenuPanelUI::Setup() {
  return true;
}

void FortuneMenuPanelUI::OnActivate() {
  UpdateData();
}

void FortuneMenuPanelUI::UpdateData() {
  // The cell keeps the set it shows while the list is replaced; the player sees the new list from now on.
  _fortunes = Mgr::Fortune().currentFortunes;
  const int count = static_cast<int>(_fortunes.size());
  // Brings the index back into range when the list has become shorter: index 4 in a list of 3
  // becomes 1, and an empty list gives 0.
  _selectedIndex = FortuneRules::CircularIndex(_selectedIndex, count);
  _empty->SetActive(count == 0);
  _cell->node().SetActive(count > 0);
  _leftBtn->SetActive(count > 1);
  _rightBtn->SetActive(count > 1);
  // Built anew each time, since both the number of sets and the highlighted place may have
  // changed.
  _dots->DestroyAllChildren();
  for (int i = 0; i < count; ++i)
    Box().Size(26, 26).Plated(i == _selectedIndex ? Theme::DeepViolet : Theme::Muted, 13).Build(*_dots);
  // With nothing on offer the cell is hidden and keeps its old content, because there is no set to
  // index.
  if (count > 0) _cell->UpdateContent(_fortunes[_selectedIndex]);
}

void FortuneMenuPanelUI::SelectCell(int index) {
  const int count = static_cast<int>(_fortunes.size());
  if (count == 0) return;
  const int next = FortuneRules::CircularIndex(index, count);
  // Compares the raw index, before the selection changes. From the last of five sets, the right
  // arrow asks for 5, which wraps to 0 but still counts as forward from 4.
  const bool isForward = index > _selectedIndex;
  _selectedIndex = next;
  Log::Info("UpdateSelection: {}", next);
  // Fetches the manager's list again, so the index is wrapped once more in case the list has been
  // replaced since.
  UpdateData();
  Node& cell = _cell->node();
  // The cell already holds the new set here. It starts 300 units to the right when going forward,
  // or to the left when going back, and slides to its resting place at 0.
  cell.SetAnchoredPosition({isForward ? 300.f : -300.f, cell.anchoredPosition().y});
  // An earlier slide may still be running after quick presses and would pull at the same position.
  _slide.Kill();
  _slide = tween().AnchorPosX(cell, 0, 0.35f).SetEase(Ease::OutCubic);
}

// The cell moves against the sign of `pages`: 0.5 puts it half a width to the left. The clamp
// stops it at one full width, and with a single set it does not move at all.
void FortuneMenuPanelUI::FollowDrag(float pages) {
  if (_fortunes.size() <= 1) return;
  Node& cell = _cell->node();
  const float width = _pager->node().size().x;
  cell.SetAnchoredPosition({std::clamp(-pages, -1.f, 1.f) * width, cell.anchoredPosition().y});
}

// `turn` is added to the selection as a signed step. Without a turn, or with only one set, the
// cell glides back to 0 from wherever the drag left it.
void FortuneMenuPanelUI::OnDragReleased(int turn) {
  if (turn != 0 && _fortunes.size() > 1) return SelectCell(_selectedIndex + turn);
  _slide = tween().AnchorPosX(_cell->node(), 0, 0.25f).SetEase(Ease::OutCubic);
}

// An id that is not on offer leaves the selection as it was.
void FortuneMenuPanelUI::SelectCellByFortuneSetId(int fortuneSetId) {
  for (int i = 0; i < std::ssize(_fortunes); ++i) {
    if (_fortunes[i]->id() == fortuneSetId) return SelectCell(i);
  }
}

void FortuneMenuPanelUI::OnDetailedPressed(std::shared_ptr<Fortune> fortune) {
  main().popupManager->PushStack<FortuneDetailPopup>()->Setup(*fortune);
}

void FortuneMenuPanelUI::OnBonusDetailBtnPressed() {
  NotificationPopup::Push(*main().popupManager, "menu_fortune_bonus_detail_header",
                          "menu_fortune_bonus_detail_content", "icon/fortune");
}

// Reached from the cell and from the "again" button of the result popups. In the second case the
// set may have just given its last prize, so the check is made on every press.
void FortuneMenuPanelUI::OnDrawPressed(std::shared_ptr<Fortune> fortune, bool useTicket, bool isContinuous) {
  if (fortune->IsAllPossessed()) {
    NotificationPopup::Push(*main().popupManager, "fortune_allPossessed_header",
                            "fortune_allPossessed_content");
    return;
  }
  StartRoutine(DrawRequest(std::move(fortune), useTicket, isContinuous));
}

// Ends with a plan that Pay accepts, or with nothing when there is to be no draw. It takes no
// money itself; the only thing it may wait for is the player's answer about gems.
Routine<std::optional<Plan>> FortuneMenuPanelUI::SettlePayment(std::shared_ptr<Fortune> fortune,
                                                               bool useTicket, int draws) {
  SaveManager& save = Mgr::Save();
  Plan plan = PlanPayment(*fortune, useTicket, draws, save);
  if (plan.payment == Payment::Unpayable) co_return std::nullopt;
  if (plan.payment != Payment::Short) co_return plan;
  PopupManager& popups = *main().popupManager;
  // Tickets are handled before the price type, because a ticket draw that falls short is not
  // offered for coins or gems.
  if (useTicket) {
    NotificationPopup::Push(popups, "menu_shop_ins_ticket_h", "menu_shop_ins_ticket_c",
                            "icon/fortune_ticket");
    co_return std::nullopt;
  }
  if (fortune->info.priceType == PriceType::Gem) {
    NotificationPopup::Push(popups, "menu_shop_ins_gem_h", "menu_shop_ins_gem_c", "icon/gem");
    co_return std::nullopt;
  }
  // Only a coin set gets this far: PlanPayment has noted the gems for the missing coins, and the
  // popup names that same number.
  const int gems = plan.topUpGems;
  const Handle<GemYesNoPopup> offer = popups.PushStack<GemYesNoPopup>();
  offer->SetHeader(Localize("check"));
  offer->SetContent(Localize("menu_shop_ins_coin_buy", gems));
  offer->SetPrice(gems);
  // Agreeing closes the offer only if the gems are there. Otherwise the notice opens on top and
  // the offer stays, so the player can still decline.
  offer->SetYesCallback([offer, gems, &popups] {
    if (Mgr::Save().item().gem() < gems) {
      NotificationPopup::Push(popups, "menu_shop_ins_gem_h", "menu_shop_ins_gem_c", "icon/gem");
    } else {
      offer->Close();
    }
  });
  const bool isYes = co_await offer->Answer();
  // The balance is checked again because the wait for the answer may have lasted any length of
  // time, and Pay itself does not test whether the gems suffice.
  if (!isYes || save.item().gem() < gems) co_return std::nullopt;
  plan.payment = Payment::CoinsAndGems;
  co_return plan;
}

// From the snapshot to the save there is no waiting, so no other routine can change the saves
// between the two. All waiting for the player lies before that, in SettlePayment, or after it, in
// Present.
Routine<> FortuneMenuPanelUI::DrawRequest(std::shared_ptr<Fortune> fortune, bool useTicket,
                                          bool isContinuous) {
  const int draws = isContinuous ? 7 : 1;
  const std::optional<Plan> plan = co_await SettlePayment(fortune, useTicket, draws);
  if (!plan) co_return;
  SaveManager& save = Mgr::Save();
  // Taken before Pay, so that putting it back returns the price as well as the prizes.
  const SaveJournal::Snapshot before = BeforeDraw(save);
  // The price goes before the prizes come, and what the set could not give goes back.
  const Receipt taken = Pay(*fortune, *plan, save);
  std::vector<FortuneSampleResult> results = Draw(*fortune, draws, save);
  const Receipt paid = Refund(*fortune, *plan, taken, static_cast<int>(results.size()), save);
  // With no draw made, Refund has already handed back the whole price, and there is nothing to
  // save or show.
  if (results.empty()) co_return;
  if (isContinuous) {
    // Drawn after the refund, because the bonus would otherwise be counted among the paid draws
    // and reduce what goes back.
    if (auto bonus = DrawBonus(*Mgr::Fortune().bonusFortune, save)) results.push_back(*bonus);
  }
  if (!before.SaveOrPutBack(save)) {
    // The saves are back to their earlier state, but the set's candidates still lack the prizes
    // that were undone. The bonus set needs no such step here, as DrawBonus checks it anew each
    // time.
    fortune->CheckCandidates(FortuneManager::Holdings(save));
    co_return;
  }
  // Uses the receipt after the refund, so the counters show what the draws really cost.
  ShowConsumption(paid.coins, paid.gems);
  const int price = isContinuous                     ? fortune->info.price * 7
                    : plan->payment == Payment::Free ? 0
                                                     : fortune->info.price;
  Mgr::Analytics().OnFortuneDraw(fortune->id(), price);
  StartRoutine(Present(std::move(results), std::move(fortune), isContinuous));
}

// Amounts arrive as positive costs and are handed on as negative changes. A currency that was not
// used plays nothing.
void FortuneMenuPanelUI::ShowConsumption(int coins, int gems) {
  const HeaderCurrencyGroup& counters = *main().ui->upper;
  if (coins != 0) counters.coinUI->PlayConsume(-coins);
  if (gems != 0) counters.gemUI->PlayConsume(-gems);
}

void FortuneMenuPanelUI::OnDrawAdPressed(std::shared_ptr<Fortune> fortune) {
  if (fortune->IsAllPossessed()) {
    NotificationPopup::Push(*main().popupManager, "fortune_allPossessed_header",
                            "fortune_allPossessed_content");
    return;
  }
  StartRoutine(AdDraw(std::move(fortune)));
}

Routine<> FortuneMenuPanelUI::AdDraw(std::shared_ptr<Fortune> fortune) {
  isAdPlaySuccess = false;
  // Judged again at the press, since the state of the button dates from its last update.
  if (AdRemaining(*fortune).totalSeconds() > 0) {
    NotificationPopup::Push(*main().popupManager, "menu_shop_ads_incooltime_header",
                            "menu_shop_ads_incooltime_content", "icon/clock");
    co_return;
  }
  {
    // Both objects last until the end of this block, so they are gone before the prizes are drawn
    // and presented.
    const auto lock = Mgr::UI().Locked();
    const auto unlocked = Mgr::UI().ForceUnlocked();
    const Handle<LoadingPopup> loading = main().popupManager->PushStack<LoadingPopup>();
    loading->Setup([] { Mgr::Ad().reward->CancelVideo(); });
    loading->SetContent(Localize("loading_rewar_video"));
    // Only the first outcome counts: a cancel ends the wait, and a late answer of the video is ignored.
    std::optional<std::string> failure;
    bool isDone = false;
    // Each callback looks at `isDone` before recording anything: success is stored only while it
    // is still false, and the failure text only if the exchange finds it false. Both callbacks
    // refer to local variables of this routine, so the video must not run on past the block.
    Task<> video =
        StartRoutine(Mgr::Ad().reward->ShowVideo([&] { isDone = isDone || (isAdPlaySuccess = true); },
                                                 [&](const std::string& message) {
                                                   if (!std::exchange(isDone, true)) failure = message;
                                                 }));
    // Three things end the wait: an outcome, the video routine finishing without one, or the
    // player closing the loading popup.
    co_await WaitWhile([&] { return !isDone && video.isRunning() && loading && loading->isOpen(); });
    // Set even when no outcome came, so that a callback arriving during the clean-up below changes
    // nothing.
    isDone = true;
    video.Stop();
    if (loading) loading->Close();
    if (!isAdPlaySuccess) {
      // A failure shows the message that came with it; an end without any message is shown as
      // cancelled.
      main().popupManager->PushStack<NotificationPopup>()->Setup(
          Localize("ad_not_received"), failure ? *failure : Localize("ad_canceled"));
      co_return;
    }
  }
  SaveManager& save = Mgr::Save();
  const SaveJournal::Snapshot before = BeforeDraw(save);
  // Set after the snapshot, which includes the item file. If saving fails, the date is put back
  // too and the player can use the ad again.
  save.item().AddFortuneAdsDateTime(fortune->id(), FortuneRules::NextAdReuseTime(ServerClock::Now()));
  // Neither Pay nor Refund is involved, since the video stands in for the price.
  std::vector<FortuneSampleResult> results = Draw(*fortune, 1, save);
  if (!before.SaveOrPutBack(save)) {
    fortune->CheckCandidates(FortuneManager::Holdings(save));
    co_return;
  }
  if (!results.empty()) StartRoutine(Present(std::move(results), std::move(fortune), false));
}

// Runs after the save has succeeded, so the popups only show what is already settled. The prices
// and tickets read here are for the next draw, not the one just made.
Routine<> FortuneMenuPanelUI::Present(std::vector<FortuneSampleResult> results,
                                      std::shared_ptr<Fortune> fortune, bool isContinuous) {
  Mgr::Audio().FadeOutMusic(1.5f);
  const int k = isContinuous ? 7 : 1;
  const ItemData& item = Mgr::Save().item();
  const int eventTickets = UsableEventTickets(*fortune, item);
  // Judged by the stock left after the draw. A player who had seven tickets and spent them all is
  // offered the next seven at the set's own price.
  const bool useTicket = eventTickets >= k || item.sizeOfFortuneTicket >= k;
  const Sprite icon = useTicket ? Defines().res.GetCurrencyIcon(eventTickets >= k ? PriceType::Ticket
                                                                                  : PriceType::FortuneTicket)
                                : Defines().res.GetCurrencyIcon(fortune->info.priceType);
  const std::string price = useTicket ? std::to_string(k) : hud::Grouped(fortune->info.price * k);
  // The popup keeps this callback, so it holds the panel by a handle and does nothing if the panel
  // is gone by the time of the press. The set is held by a shared pointer and stays whole even if
  // the offer has changed.
  const auto again = [panel = Handle(*this), fortune, useTicket, isContinuous] {
    if (panel) panel->OnDrawPressed(fortune, useTicket, isContinuous);
  };
  // The same limit as `k` in both modes: seven event tickets for seven draws, one for a single
  // draw. Below it, the ordinary tickets are shown.
  const bool isEventStock = isContinuous ? eventTickets >= 7 : eventTickets > 0;
  const Sprite ticketIcon = isEventStock && HeldEvent::info()
                                ? HeldEvent::info()->ticketSprite
                                : Defines().res.GetCurrencyIcon(PriceType::FortuneTicket);
  const int ticketCount = isEventStock ? eventTickets : item.sizeOfFortuneTicket;
  std::shared_ptr<PopUpWindowBase> shown;
  if (isContinuous) {
    // Read after all the grants, as IsNewItem requires, since it recognises a new piece of
    // furniture by a stock of exactly 1.
    const FortuneHoldings holdings = FortuneManager::Holdings(Mgr::Save());
    std::vector<bool> isNew;
    for (const FortuneSampleResult& result : results)
      isNew.push_back(FortuneRules::IsNewItem(result.content, holdings, result.wasUnlockedBefore));
    // Held beyond its time on the stack, because the code after the animation still asks whether
    // it is open.
    const auto popup = main().popupManager->PushStack<FortuneContinuousResultPopup>().Keep();
    popup->Setup(results, isNew, icon, price);
    if (useTicket) popup->ShowTickets(ticketIcon, ticketCount);
    popup->onDrawPressed = again;
    shown = popup;
    co_await popup->PlayAnimation();
  } else {
    const auto popup = main().popupManager->PushStack<FortuneResultPopup>().Keep();
    // A single draw has exactly one result, and both callers make sure that the list is not empty.
    popup->Setup(results.front(), icon, price);
    if (useTicket) popup->ShowTickets(ticketIcon, ticketCount);
    popup->onDrawPressed = again;
    shown = popup;
    co_await popup->PlayAnimation();
  }
  Mgr::Audio().FadeInMusic(3);
  // The popup may have been closed while its animation was still playing, so it is awaited only if
  // it is still open.
  if (shown->isOpen()) co_await shown->Closed();
  // Coins and gems among the prizes come into the header once the player has seen them won.
  const HeaderCurrencyGroup& counters = *main().ui->upper;
  const int coins = Mgr::Save().inplay().coin, gems = Mgr::Save().item().gem();
  // Compared with the value on display, so a counter moves only if the prizes or other changes
  // made it differ from the saves.
  if (counters.coinUI->currentValue() != coins) counters.coinUI->Play(coins, 1, /*isIncrease=*/true);
  if (counters.gemUI->currentValue() != gems) counters.gemUI->Play(gems, 1, /*isIncrease=*/true);
  // Ticket counts, prices, the free mark and the remaining guarantee have all moved with the draw,
  // and a list replaced in the meantime is picked up here as well.
  UpdateData();
  // The player may have reached another state by the time the popup has closed, so the main state
  // is asked for again instead of being assumed.
  if (isContinuous && main().stateManager->currentStateType() == StateType::Main) {
    if (const auto state = main().stateManager->currentState().As<MainState>()) state->CheckBufMode();
  }
}
