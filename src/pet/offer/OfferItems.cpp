/*
 * Runs the paid extras under an offer: redrawing its cards with a ticket, reading them through
 * glasses, and showing the pet's parameters. A ticket or glasses press starts a routine that asks
 * through AskPayment, changes the offer's record, pays, and then emits a signal. The parameter
 * button goes another way, through a popup that takes an ad or gems. The flags in the record
 * decide which buttons UpdateItemButton shows, so they are set before the buttons are refreshed.
 */
#include "pet/offer/OfferItems.h"

#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "pet/offer/OfferRules.h"
#include "pet/offer/ParameterPopup.h"
#include "pet/reward/popups/PresentBoxWithGemPopup.h"
#include "ui/canvas/UICanvas.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/general/GemYesNoPopup.h"
#include "ui/popup/general/NotificationPopup.h"

using namespace kit;

namespace {

// The order here is the order on the panel. The hook ticket must stay last, because TicketPanel
// binds the last cell as _hookTicket.
constexpr std::pair<ItemType, const char*> Tickets[] = {
    {ItemType::RelotteryTicket, "ticket"},          {ItemType::RelotteryTicketLove, "ticketLove"},
    {ItemType::RelotteryTicketDark, "ticketDark"},  {ItemType::RelotteryTicketMajime, "ticketMajime"},
    {ItemType::RelotteryTicketYouki, "ticketYoki"}, {ItemType::RelotteryTicketCool, "ticketCool"},
    {ItemType::RelotteryTicketHook, "ticketHook"}};

// The record belongs to SaveFile::State, so a change made through this reference is kept only once
// that file is saved.
QorvSelectData& offer() {
  return Mgr::Save().state().select;
}

int Held(ItemType item) {
  return Mgr::Save().item().GetSizeOfItem(item);
}

std::string HeldText(ItemType item) {
  return fmt::format("×{}", Held(item));
}

int GemPrice(ItemType item) {
  // The row is used unchecked, so every item that can be bought here needs one in the shop table.
  return Defines().shopItemTable.Find(item)->price;
}

Widget Caption(std::string text) {
  return Label(std::move(text)).Heavy().OneLine();
}

}  // namespace

void OfferItems::OnCreated() {
  const Widget redraw =
      ButtonOf("redraw", {Icon("icon/item_redraw"), Caption(Localize("qorvSelect_redraw"))}).OnClick([this] {
        SetRelotteriesOpen(!_ticketPanel->isActive());
      });
  const Widget glasses = ButtonOf("glasses",
                                  {Icon("icon/item_glasses"), Caption(Localize("qorvSelect_glasses")),
                                   Caption("").Bind(_glassesCount)},
                                  Style::Accent)
                             .OnClick([this] { StartRoutine(UseGlasses()); });
  Box({Row({redraw.Width(450), glasses.Width(450).Bind(_glassesButton)}).At(Anchor::Bottom),
       ParameterButton(), TicketPanel()})
      .Size(1000, Theme::ButtonHeight)
      .Fading(0)
      .Bind(_fade)
      .Hidden()
      .Become(node());
}

Widget OfferItems::TicketPanel() {
  Widgets cells;
  for (const auto& [ticket, name] : Tickets) {
    // Each count label is bound to an entry of a std::map, whose entries stay in place while later
    // tickets are added.
    cells.push_back(Column({IconButton(name, Defines().FindItem(ticket)->iconSprite, Theme::White, 120)
                                .OnClick([this, ticket] { StartRoutine(RedrawLots(ticket)); }),
                            Label("", Theme::SmallText).Heavy().OneLine().Bind(_ticketCounts[ticket])})
                        .Spacing(0));
  }
  cells.back() = cells.back().Bind(_hookTicket);
  return Row(std::move(cells))
      .Spacing(16)
      .Padding(28, 22)
      .Plated(Theme::Paper, Theme::Corner, Theme::Lip)
      .At(Anchor::Bottom, 0, Theme::ButtonHeight + 20)
      .Bind(_ticketPanel)
      .Hidden();
}

Widget OfferItems::ParameterButton() {
  const Widget button =
      IconButton("parameter", "life/radar", Theme::Paper, 130)
          .Holding({Icon("icon/check", 56).At(Anchor::TopRight, 10, 10).Bind(_parameterPaidMark)})
          .OnClick([this] { OnParameterBtnDown(); });
  return Column({button, Label(Localize("qorvSelect_parameter"), Theme::SmallText).Outlined().OneLine()})
      .Spacing(4)
      .Width(200)
      .At(Anchor::BottomRight, 0, Theme::ButtonHeight + 40)
      .Bind(_parameterButton);
}

void OfferItems::UpdateItemButton() {
  for (const auto& [ticket, count] : _ticketCounts) count->SetText(HeldText(ticket));
  _glassesCount->SetText(HeldText(ItemType::QorvGlasses));
  // The glasses work once per offer, so their button goes away after use.
  _glassesButton->SetActive(!offer().useQorvGlasses);
  _parameterPaidMark->SetActive(offer().useShowParameter);
  // Passes the current state back in, which leaves the panel open or closed as it was but works
  // out the card, the hook ticket and the parameter button again.
  SetRelotteriesOpen(_ticketPanel->isActive());
  node().SetActive(true);
  tween().Fade(*_fade, 1, 0.25f);
}

void OfferItems::Hide() {
  _main->ui->charaCard->Hide();
  node().SetActive(false);
}

void OfferItems::SetRelotteriesOpen(bool isOpen) {
  const OneCharaData& pet = *Mgr::Save().chara().mainCharaData();
  // The pop is for a panel that was closed. UpdateItemButton also comes through here with the
  // panel already open, and that must not replay it. The check has to come before SetActive below.
  if (isOpen && !_ticketPanel->isActive()) {
    _ticketPanel->SetLocalScale(0.7f);
    tween().Scale(*_ticketPanel, 1, 0.25f).SetEase(Ease::OutBack);
  }
  _ticketPanel->SetActive(isOpen);
  // The panel lies where the pet's card does.
  isOpen ? _main->ui->charaCard->Hide() : _main->ui->charaCard->PlaySlideIn();
  _hookTicket->SetActive(OfferRules::CanDrawHook(pet));
  // The parameter button makes way for the open panel, and is not offered at all in Phase::Yosho1.
  _parameterButton->SetActive(!isOpen && pet.phaseType() != Phase::Yosho1);
}

Routine<> OfferItems::RedrawLots(ItemType ticket) {
  const Payment payment = co_await AskPayment(ticket, "relottery_use");
  // The draw happens only after a yes, and when it finds no cards the routine ends here with
  // nothing taken. Otherwise the new cards are in the record but unsaved until Pay writes them.
  if (payment == Payment::Declined || !draw(ticket)) co_return;
  Pay(payment, ticket);
  SetRelotteriesOpen(false);
  onRedrawn.Emit();
}

Routine<> OfferItems::UseGlasses() {
  const Payment payment = co_await AskPayment(ItemType::QorvGlasses, "qorv_glasses_use");
  if (payment == Payment::Declined) co_return;
  // Must be set before Pay, whose first save is the one that writes this flag.
  offer().useQorvGlasses = true;
  Pay(payment, ItemType::QorvGlasses);
  // Comes after Pay, so that the count shows one fewer and the button is hidden.
  UpdateItemButton();
  onGlassesUsed.Emit();
}

Routine<OfferItems::Payment> OfferItems::AskPayment(ItemType item, std::string contentKey) {
  // With none in hand, the question becomes whether to buy the effect with gems.
  if (Held(item) <= 0) co_return co_await AskToBuy(item);

  const Item& row = *Defines().FindItem(item);
  const auto question = _main->popupManager->AddStack<YesNoPopup>().Keep();
  question->SetHeader(Localize("check"));
  question->SetContent(Localize(contentKey, Held(item), row.nameText()));
  question->SetImage(row.iconSprite);
  const bool isYes = co_await question->Answer();
  // The count is read again because it may have changed while the question was open: if it was 1
  // when asked and is 0 at the answer, the use is declined.
  co_return isYes&& Held(item) > 0 ? Payment::Item : Payment::Declined;
}

Routine<OfferItems::Payment> OfferItems::AskToBuy(ItemType item) {
  const int price = GemPrice(item);
  // Too few gems bring a notice instead of a question: 30 against a price of 50 is declined, while
  // exactly 50 goes on to ask.
  if (Mgr::Save().item().gem() < price) {
    NotificationPopup::Enqueue(*_main->popupManager, "menu_shop_ins_gem_h", "menu_shop_ins_gem_c");
    co_return Payment::Declined;
  }

  const Item& row = *Defines().FindItem(item);
  const auto question = _main->popupManager->AddStack<GemYesNoPopup>().Keep();
  question->SetHeader(Localize("check"));
  question->SetContent(Localize("qorv_selection_buy", row.nameText(), price));
  question->SetImage(row.iconSprite);
  question->SetPrice(price);
  co_return co_await question->Answer() ? Payment::Gems : Payment::Declined;
}

void OfferItems::Pay(Payment payment, ItemType item) {
  // What was bought is written before its price, so that a game which stops in between has taken nothing.
  Mgr::Save().Save(SaveFile::State);
  // Gems buy the effect itself. No item is added or used, so the held count stays as it is.
  if (payment == Payment::Gems) return SpendGems(GemPrice(item));
  Mgr::Save().item().UseItem(item);
  Mgr::Save().Save(SaveFile::Item);
}

void OfferItems::SpendGems(int gems) {
  Mgr::Save().item().ConsumeGem(gems);
  Mgr::Save().Save(SaveFile::Item);
  // The gems are already consumed and saved by now; this only plays the change, as a negative
  // number.
  _main->ui->upper->gemUI->PlayConsume(-gems);
}

void OfferItems::OnParameterBtnDown() {
  // Once paid for, the parameters open again for this offer without another ad or payment.
  if (offer().useShowParameter) return ShowParameter();

  const auto onAdEnd = [this](bool isWatched) {
    // An ad that was not watched to the end changes nothing, and the button can be pressed again.
    if (isWatched) ShowParameter();
  };
  const auto onGemPaid = [this] {
    // ShowParameter saves the flag before SpendGems saves the lower balance, the same order that
    // Pay keeps.
    ShowParameter();
    SpendGems(DefineManager::GemValueInsteadOfAds);
  };
  // Both callbacks capture this component and run later, when the popup reports back.
  PresentBoxWithGemPopup& popup = *_main->popupManager->AddStack<PresentBoxWithGemPopup>();
  popup.Setup(DefineManager::GemValueInsteadOfAds, onAdEnd, onGemPaid);
  popup.SetupLocal("qorvSelect_parameter_header");
  popup.SetupContent("qorvSelect_parameter_content");
  popup.SetupAnnotation("qorvSelect_parameter_annotation");
  popup.SetupBtnLocal("qorvSelect_parameter_ads");
  popup.SetupGenBtnLocal("qorvSelect_parameter_gem");
  popup.SetPayGemConfirmText("qorvSelect_parameter_payGem", "qorvSelect_parameter_gem");
  popup.SetImage("life/radar");
  popup.adsType = SkipAdsType::Parameter;
}

void OfferItems::ShowParameter() {
  // Saved before the popup opens, so the result stays unlocked even if the game stops while it is
  // being shown. On a repeat view the flag is already set and this changes nothing.
  offer().useShowParameter = true;
  Mgr::Save().Save(SaveFile::State);
  _parameterPaidMark->SetActive(true);

  ParameterPopup& popup = *_main->popupManager->AddStack<ParameterPopup>();
  popup.Setup(Mgr::Save().chara().mainCharaData(), _main);
  popup.SetHeaderLocal("qorvSelect_parameter_result");
}
