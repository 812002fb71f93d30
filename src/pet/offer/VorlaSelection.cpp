/*
 * Runs one meal as a chain of routines. OnEventStart prepares the cards and the screen, a tap on
 * the dish starts StartSelection, a tapped card goes through OnSelect to Eat, and Eat's change of
 * state leads to OnEventExit, which records the meal. Drawing, redrawing and laying out the cards
 * work on one list of ids in the saved select data. _canSelect admits a single choice, and _eaten
 * tells the exit whether there was one.
 */
#include "pet/offer/VorlaSelection.h"

#include "activities/events/QorvEventManager.h"
#include "core/save/SaveJournal.h"
#include "engine/animation/Animator.h"
#include "engine/draw/View.h"
#include "engine/tween/Tweener.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/main/TipsManager.h"
#include "flow/state/StateManager.h"
#include "online/server/ServerManager.h"
#include "pet/character/Character.h"
#include "pet/offer/OfferItems.h"
#include "pet/offer/OfferRules.h"
#include "pet/offer/OfferWidgets.h"
#include "pet/stage/StageEffects.h"
#include "room/camera/DraggableCamera.h"
#include "room/world/Effect.h"
#include "store/ads/AdManager.h"
#include "store/analytics/QorvAnalytics.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/menu/MainMenu.h"
#include "ui/widget/PrizeStage.h"

using namespace kit;

namespace {

/// The camera looks so far above the pet, to leave room for the cards; and then leans in for the meal.
constexpr float ChoosingOffset = 3.7f, ChoosingDistance = 7, EatingDistance = 6;
/// The middle of the cards, above that of the screen.
constexpr float TableY = 250;
constexpr double SecondsBeforeArrow = 3;
constexpr float SecondsBetweenInterstitials = 160, TipPercent = 30;

int CardCount(const QorvSelectData& offer) {
  return offer.useFeverVorla ? 4 : 3;
}

}  // namespace

Routine<> VorlaSelection::OnEventStart() {
  if (const auto lesson = stateManager().currentTState()) lesson->StopTimer();
  _startTime = Time::now();
  ui().SkipBtn->node().SetActive(false);
  ui().header->guage->SetOn(true);
  // Without an offer the event ends here, before a screen is built, and the stock goes back.
  if (!PrepareOffer()) co_return ReturnStock();
  BuildScreen();

  main().OnMainCharacterEventStart(/*isInstant=*/false);
  // Read before AimCamera starts to move this same value; OnSelect hands it back to AimCamera for
  // the meal.
  _usualOffset = main().draggableCamera->offsetYOnTargeting;
  AimCamera(ChoosingOffset, ChoosingDistance);
  tween().Fade(*_gloom, 0.55f, 0.5f);
  co_await WaitSeconds(0.5f);

  if (main().TapAllHeart()) Mgr::Audio().PlaySound(AudioManager::heartBig, 0.5f);
  // Kept in a member because the choice outlasts this routine; OnSelect lets it go.
  _choosing.emplace(Mgr::UI().Unlocked());
  _button->Show();
  Mgr::Audio().PlaySound(AudioManager::showQorv);
}

void VorlaSelection::AimCamera(float offset, float distance) {
  main().draggableCamera->Focus(figure().node(), distance);
  const auto aim = [](DraggableCamera& camera, float y) { camera.offsetYOnTargeting = y; };
  tween()
      .Property(*main().draggableCamera, &DraggableCamera::offsetYOnTargeting, aim, offset, 0.6f)
      .SetEase(Ease::InOutSine);
}

void VorlaSelection::OnUpdate() {
  Event::OnUpdate();
  // _tapArrow is null until BuildScreen has run. Moving on to WaitForTap makes the fade start only
  // once.
  if (_step != Step::Start || !_tapArrow || Time::now() - _startTime <= SecondsBeforeArrow) return;
  _step = Step::WaitForTap;
  tween().Fade(*_tapArrow, 1, 1);
}

// The cards in the save data.

bool VorlaSelection::PrepareOffer() {
  // A saved offer is used again as long as the pet can still eat each of its cards. If one has
  // lost its row or its reaction, the whole set is drawn anew.
  QorvSelectData& offer = data().select;
  const auto isEdible = [](int id) {
    return Defines().FindVorla(id) && OfferRules::FindReaction(*pet(), *Defines().FindVorla(id));
  };
  if (offer.isValid())
    return std::ranges::all_of(offer.vorlaIndexes, isEdible) || Draw(ItemType::RelotteryTicket);

  ItemData& item = Mgr::Save().item();
  // This has to be set before Draw, which takes the number of cards from it: 4 with the item, 3
  // without.
  offer.useFeverVorla = item.GetSizeOfItem(ItemType::FeverVorla) > 0;
  if (!Draw(ItemType::RelotteryTicket)) return false;
  // Used up only after a draw that worked, then saved in one piece with the cards it paid for.
  if (offer.useFeverVorla) item.UseItem(ItemType::FeverVorla);
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Item, SaveFile::State});
  return true;
}

// Replaces the cards in the save data, in memory only. When nothing is edible it returns false and
// leaves the former cards as they were.
bool VorlaSelection::Draw(ItemType ticket) {
  VorlaList candidates = QorvUtils::GetCandidateVorlaList(*pet(), ParamType::LDMYC, ticket);
  // A vorla without a reaction must not get onto a card, since RecordMeal dereferences the
  // reaction it finds.
  std::erase_if(candidates, [](const Vorla* vorla) { return !OfferRules::FindReaction(*pet(), *vorla); });
  if (candidates.empty()) {
    Log::Error("no vorla to offer {} with {}", pet()->currentCharacterKey(), ticket);
    return false;
  }
  data().select.vorlaIndexes = OfferRules::DrawCards(candidates, CardCount(data().select));
  return true;
}

// Undoes the start of a meal. The paramType goes back into the stock first, because Init then
// resets the data it is read from.
void VorlaSelection::ReturnStock() {
  Mgr::Save().item().vorlaStocks.push_back(data().select.paramType);
  data().select.Init();
  data().currentState = StateType::Main;
  SaveJournal::SaveTogether(Mgr::Save(), {SaveFile::Item, SaveFile::State});
  main().OnEventEnd();
  stateManager().ChangeState(StateType::Main);
}

// Choosing.

void VorlaSelection::BuildScreen() {
  _gloom = StageEffects::AddVeil(node(), Theme::Ink.WithAlpha(0));
  Node& canvas = node().AddChild("offer");
  canvas.Add<Canvas>(CanvasOrder::State, main().uiCamera);

  const Widget arrow = Icon("icon/finger", 150).At(Anchor::Center, 190, -220).Fading(0).Bind(_tapArrow);
  Box({Box().Add<VorlaButton>().Bind(_button), arrow,
       Box().Add<ParticleSystem>(PrizeStage::Confetti()).Bind(_burst),
       Box().Add<QorvSelectHeader>().Bind(_header).At(Anchor::Center, 0,
                                                      data().select.useFeverVorla ? 335 : 310)})
      .At(Anchor::Center, 0, TableY)
      .With([this](Node& table) { _table = table; })
      .Build(canvas);
  _burst->Stop();
  tween()
      .AnchorPos(_tapArrow->node(), {165, -180}, 0.45f)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::Forever, LoopType::Yoyo);
  // The words rise from where the dish is at the time of the tap; after a redraw they rise from
  // the middle of the table.
  Listen(_button->onTap, [this] { StartRoutine(StartSelection(_button->node().anchoredPosition())); });
  BuildCards();

  Box()
      .Add<OfferItems>(Handle(main()))
      .Bind(_items)
      .At(Anchor::Bottom, 0, menuUI().bottomAreaHeight() + 40)
      .Build(canvas);
  _items->draw = [this](ItemType ticket) { return Draw(ticket); };
  Listen(_items->onRedrawn, [this] { StartRoutine(StartSelection(Vec2(0))); });
  Listen(_items->onGlassesUsed, [this] {
    Mgr::Audio().PlaySound(AudioManager::dataAnalysis);
    ShowParamType();
  });
}

// Makes a zigzag of cards from the top down. Three cards stand at (-50, 150), (50, -34) and (-50,
// -218), tilted by 1.5, -1.5 and 1.5 degrees; four begin at 195 and are 156 apart, to fit the last
// one in.
void VorlaSelection::BuildCards() {
  const int count = static_cast<int>(data().select.vorlaIndexes.size());
  const float spacing = count > 3 ? 156 : 184;
  const float top = count > 3 ? 195 : 150;
  // The larger count gives a card to each saved id as well as to each one that a redraw asks for,
  // because LayOutCards uses the position of an id as the index into _cards.
  for (int i = 0; i < std::max(count, CardCount(data().select)); ++i) {
    const float side = i % 2 == 0 ? -1 : 1;
    const Vec2 place{50 * side, top - spacing * static_cast<float>(i)};
    _cards.emplace_back(_table->AddChild(fmt::format("card{}", i)).Add<VorlaUI>(place, -1.5f * side));
  }
}

// Serves both the first tap on the dish and each redraw, so its steps must bear repeating.
Routine<> VorlaSelection::StartSelection(Vec2 origin) {
  // Ends a fade-in that may still be running, so that it does not work against the fade-out.
  Tweens::Kill(*_tapArrow);
  tween().Fade(*_tapArrow, 0, 0.7f).SetEase(Ease::OutExpo);
  // After an early tap, this keeps OnUpdate from bringing up the arrow.
  _step = Step::SelectQorv;
  if (Mgr::Save().item().vorlaStock() == 0) ui().header->guage->SetOn(false);

  // Lives as long as the routine, so the interface stays locked while the cards fly, which takes
  // them a second.
  const auto lock = Mgr::UI().Locked();
  LayOutCards(origin);
  _burst->node().SetAnchoredPosition(origin);
  _burst->Play();
  Mgr::Audio().PlaySound(AudioManager::tapQorvButton);
  co_await WaitSeconds(1);

  // Until the first cards have arrived, OnSelect turns taps on them away.
  _canSelect = true;
  _items->UpdateItemButton();
}

// Expects at least one id, since the header takes its category from the first.
void VorlaSelection::LayOutCards(Vec2 origin) {
  const std::vector<int>& ids = data().select.vorlaIndexes;
  _header->UpdateUI(Defines().FindVorla(ids.front())->category);
  for (size_t i = 0; i < ids.size(); ++i) {
    const Vorla& vorla = *Defines().FindVorla(ids[i]);
    const bool isHook = OfferRules::IsHookVorla(*pet(), vorla, main().currentLeftEvolveQorvCount());
    _cards[i]->Setup(vorla, [this](VorlaUI& card) { OnSelect(card); }, isHook);
    _cards[i]->RiseFrom(origin);
  }
  // The use of the glasses is part of the offer's data, so cards laid out later show their icons
  // too.
  if (data().select.useQorvGlasses) ShowParamType();
}

void VorlaSelection::ShowParamType() {
  for (const Handle<VorlaUI>& card : _cards) {
    // A card has no vorla before its Setup, and vorla() dereferences that pointer, so inactive
    // cards are passed over.
    if (card->node().isActive()) card->SetupParamIcons(true, OfferRules::AxesFedBy(*pet(), card->vorla()));
  }
}

// Eating.

void VorlaSelection::OnSelect(VorlaUI& card) {
  // The exchange lets the first card through and closes the door behind it, so a second tap cannot
  // start another meal.
  if (!std::exchange(_canSelect, false)) return;
  _step = Step::Eating;
  // Outlives the offer's data, which RecordMeal resets, and marks for OnEventExit that there is a
  // meal to record.
  _eaten = &card.vorla();
  _choosing.reset();
  _items->Hide();
  AimCamera(_usualOffset, EatingDistance);
  StartRoutine(Eat(card));
}

// Plays the meal in step with the pet's animator and ends in the Reaction state. Nothing is
// recorded here; that is left to OnEventExit.
Routine<> VorlaSelection::Eat(Handle<VorlaUI> card) {
  // The chosen card takes the place of the fading title, clear of the header above.
  const Vec2 stage = _header->node().anchoredPosition();
  for (const Handle<VorlaUI>& each : _cards) each == card ? each->Nod(stage) : each->Fade();
  _header->FadeOut(1);
  co_await WaitSeconds(1);

  const Vec3 mouth = figure().mousePosition().position();
  const Handle<ParticleSystem> crumbs = StageEffects::AddShower(node(), StageEffects::Crumbs(), mouth);
  // The crumbs fall on the animator's events, so they follow the bites of the animation and not a
  // timer.
  Listen(figure().animator->onEvent, [crumbs](const std::string&) { crumbs->Play(); });
  // The mouth is a point in the world, while the card moves within the table, so the point goes
  // through the screen into the table's space.
  card->Eat(ScreenToLocal(*_table, main().mainCam->WorldToScreen(mouth)));
  figure().StartEatAnimation();
  co_await WaitSeconds(0.3f);
  Mgr::Audio().PlaySound(AudioManager::eatQorvStart);
  co_await WaitSeconds(0.6f);
  // The 0.9 seconds before this let the animator enter its state. Were it not yet in "eat", the
  // wait would end at once; the shorter pause before "action" serves the same end.
  co_await WaitWhile([this] { return figure().animator->stateName() == "eat"; });

  figure().StartActionAnimation();
  main().effect->PlayHeartEffect(figure().serifPosition().position());
  tween().Fade(*_gloom, 0, 0.8f);
  co_await WaitSeconds(0.2f);
  co_await WaitWhile([this] { return figure().animator->stateName() == "action"; });
  stateManager().ChangeState(StateType::Reaction);
}

// Without a chosen card, as after ReturnStock, there is nothing to do. Otherwise the meal is
// recorded first, because the counts shown and reported next have to include it.
Routine<> VorlaSelection::OnEventExit(StateType next) {
  if (!_eaten) co_return;
  RecordMeal(*_eaten, next);
  ui().charaCard->UpdateEvolveCountUI(main().currentLeftEvolveQorvCount());
  ReportMeal();
  ReserveBreak();
  _table->SetActive(false);
}

void VorlaSelection::RecordMeal(const Vorla& vorla, StateType next) {
  SaveManager& save = Mgr::Save();
  // The reaction can be dereferenced because cards without one were kept out when the offer was
  // prepared or drawn.
  save.chara().EatVorla(vorla, *OfferRules::FindReaction(*pet(), vorla));
  save.chara().AddRecentQorvParam(vorla.paramType);
  save.flag().SetVorlaEat(vorla.vorlaId);
  ++save.cached().dailyMission.eat;
  if (Mgr::Event().isAnyEventHeldAndHasMission()) ++save.play().mission.event_NumberOfEatVorla;

  // The offer is cleared and the eaten vorla and next state are set before the one save, so a
  // restart finds the meal done and not the same cards again.
  data().select.Init();
  data().reaction.currentVorlaId = vorla.vorlaId;
  data().currentState = next;
  SaveJournal::SaveTogether(save, {SaveFile::Chara, SaveFile::Flag, SaveFile::Cached, SaveFile::State});
}

void VorlaSelection::ReportMeal() {
  Mgr::Analytics().OnQorvEat(Mgr::Save().chara().totalOfQorv());
  if (Mgr::Server().isLoggedIn()) Mgr::Server().UpdateStatistics(Mgr::Server().CurrentStatistics());
}

// Picks at most one interruption, and none below rank 2. With server time known, an interval of
// 161 seconds reserves an interstitial. At 160 or less, or without server time, a roll of up to 30
// out of 100 reserves a tip instead.
void VorlaSelection::ReserveBreak() {
  if (Mgr::Save().play().rankData.qorvRank < 2) return;
  const ServerManager& server = Mgr::Server();
  if (server.hasServerTimeFetched() &&
      Mgr::Ad().GetIntervalSecs(server.Now()) > SecondsBetweenInterstitials) {
    Mgr::Ad().ReserveInterstitial();
  } else if (Random::Range(0.0f, 100.0f) <= TipPercent) {
    main().tipsManager->Reserve();
  }
}
