/*
 * Gets the player into a held event by tapping through the screens, and there earns candies, buys
 * or plays a turn on the board. Each walk runs through TapUntil, which ends when a condition holds
 * and throws when time runs out. Most conditions pair the state's name with IsQuiet, so that the
 * next tap does not meet a change of screen or a popup. For a purchase, AffordableOffer picks a
 * place on the shelf, EarnCandies plays meals until there is one, and ToEventPurchase taps the
 * cell of that number.
 */
#include "EventGoals.h"

#include "Autoplay.h"
#include "Stage.h"
#include "activities/board/SugorokuState.h"
#include "activities/events/EventSquareInnerPanelUI.h"
#include "activities/events/QorvEventManager.h"
#include "core/defines/DefineManager.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/UIButton.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "ui/event/EventButtonArea.h"
#include "ui/popup/PopupManager.h"

namespace {

// Counted anew for each call of TapUntil, so a trip of two legs may take twice as long.
constexpr float LongestSeconds = 120;

std::optional<Vec2> Reach(const std::string& target) {
  const std::optional<Stage::Spot> spot = Stage::Locate(target);
  return spot && spot->node->Get<Selectable>() && spot->isReachable() ? std::optional(spot->point)
                                                                      : std::nullopt;
}

/// Steps and taps the first of the targets that can be reached, a person's pace apart, until `isThere`.
void TapUntil(Player& player, const std::function<bool()>& isThere,
              std::initializer_list<const char*> targets, const std::string& what) {
  const double deadline = Time::unscaledNow() + LongestSeconds;
  for (int frame = 1; !isThere(); ++frame) {
    if (Time::unscaledNow() > deadline) throw ScriptError("could not " + what);
    std::optional<Vec2> point;
    // The first tap can come at frame 24. The order of the targets is their priority: an "ok"
    // listed last is tapped only while nothing before it can be reached.
    if (frame % 24 == 0) {
      for (const char* target : targets) {
        if ((point = Reach(target))) break;
      }
    }
    point ? player.Tap(*point) : player.Step();
  }
}

// A popup left on the stack keeps this false, which is why the callers list "ok" or "no" among
// their targets.
bool IsQuiet() {
  const Handle<Main> main = Scenes::Find<Main>();
  return !main->stateManager->isChanging() && !Mgr::UI().isEventSystemLocked() &&
         Mgr::Popup().countOfStack() == 0;
}

/// From the room, through the event's icon.
void EnterFromIcon(Player& player, const std::string& state) {
  Autoplay autoplay(player);
  autoplay.ToRoom();
  if (Mgr::Save().play().rankData.qorvRank < QorvEventManager::MinRank)
    autoplay.ToRank(QorvEventManager::MinRank);
  if (!Mgr::Event().isAnyEventHeld()) throw ScriptError("no event is held");
  std::string icon;
  // The icon is tapped by its node's name. If several buttons are of the event type, the last one
  // counts.
  for (const Handle<EventIconButton>& button : Scenes::Find<EventButtonArea>()->View().EventIconButtons()) {
    if (button->Data().type == EventIconType::Event) icon = button->node().name;
  }
  if (icon.empty()) throw ScriptError("the event has no icon in the room");
  TapUntil(
      player, [&] { return StateName() == state && IsQuiet(); }, {icon.c_str(), "events", "ok"},
      "enter " + state);
}

/// Meals enough to earn the candies of any offer in the square's shop.
constexpr int MostMeals = 400;

int Candies() {
  return Mgr::Save().play().mission.GetSizeOfCandies(Mgr::Event().currentEventId());
}

/// The place on the square's shelf of goods of the first that candies alone pay for now and that is not sold
/// out, in the shelf's order: the event's own goods, then its furniture, then its gifts.
std::optional<int> AffordableOffer() {
  const EventShopItems lineup =
      Defines().eventShopLineupTable.SetEventShopItems(Mgr::Event().currentEventId(), nullptr);
  // These point into `lineup`, so only a place leaves this function, never an item.
  std::vector<const ShopItem*> offers;
  // Goods that give candies take no place: if the second of three event goods does, the third
  // moves up to place 1.
  for (const ShopItem& item : lineup.eventItems)
    if (item.rewardType != RewardType::Candy) offers.push_back(&item);
  for (const std::vector<ShopItem>* shelf : {&lineup.furItems, &lineup.giftItems})
    for (const ShopItem& item : *shelf) offers.push_back(&item);
  for (int place = 0; place < std::min<int>(std::ssize(offers), EventSquareInnerPanelUI::OfferCells);
       ++place) {
    const ShopItem& item = *offers[place];
    // A limit of -1 means none. With a limit of 2, the offer is sold out once 2 are bought.
    const bool isSoldOut = item.purchaseLimit != -1 && Mgr::Save().cached().GetNumberOfBoughtEventItem(
                                                           item.eventShopId) >= item.purchaseLimit;
    if (item.priceType == PriceType::Candy && item.price <= Candies() && !isSoldOut) return place;
  }
  return std::nullopt;
}

/// The offer that candies pay for, after as many meals as it takes; from the square, or from the room at the
/// event's rank.
int EarnCandies(Autoplay& autoplay) {
  if (StateName() != "EventSquare") {
    autoplay.ToRoom();
    if (Mgr::Save().play().rankData.qorvRank < QorvEventManager::MinRank)
      autoplay.ToRank(QorvEventManager::MinRank);
  }
  if (!Mgr::Event().isAnyEventHeld()) throw ScriptError("no event is held");
  std::optional<int> offer;
  // The shelf is looked at before the first meal, so a player with enough candies plays none.
  // ToMeal ends in the room, so only the first pass can start in the square.
  for (int meal = 0; !(offer = AffordableOffer()); ++meal) {
    if (meal > MostMeals) throw ScriptError("the candies never paid for anything in the square's shop");
    if (StateName() == "EventSquare") autoplay.ToRoom();
    autoplay.ToMeal();
  }
  return *offer;
}

}  // namespace

void EventGoals::ToEventCandies(Player& player) {
  Autoplay autoplay(player);
  EarnCandies(autoplay);
  autoplay.ToRoom();
}

void EventGoals::ToEventPurchase(Player& player) {
  Autoplay autoplay(player);
  const int offer = EarnCandies(autoplay);
  ToEventSquare(player);
  // The count before the purchase is what the wait below compares with: paying 10 of 30 leaves 20,
  // which ends it.
  const int candies = Candies();
  player.Click(fmt::format("eventItem{}", offer));
  player.Click("buy");
  player.Until([&] { return Candies() < candies ? "" : "the candies have not been spent"; });
  autoplay.ToRoom();
}

void EventGoals::ToEventSquare(Player& player) {
  if (StateName() == "EventSquare") return;
  if (StateName() == "Sugoroku") {
    TapUntil(
        player, [] { return StateName() == "EventSquare" && IsQuiet(); }, {"squareGo", "ok", "no"},
        "walk from the board to the square");
    return;
  }
  Autoplay(player).ToRoom();
  const QorvEventInfo* event = Mgr::Event().current();
  // The board game's icon leads to its board, and the board to the square.
  if (Mgr::Event().isAnyEvent() && event && event->hasSugoroku) {
    EnterFromIcon(player, "Sugoroku");
    // The state is "Sugoroku" by now, so this call takes the branch above and goes no deeper.
    return ToEventSquare(player);
  }
  EnterFromIcon(player, "EventSquare");
}

void EventGoals::ToBoard(Player& player, bool mayRoll) {
  if (StateName() == "EventSquare" && Mgr::Event().current() && Mgr::Event().current()->hasSugoroku) {
    TapUntil(
        player, [] { return StateName() == "Sugoroku" && IsQuiet(); }, {"boardGo", "ok"},
        "walk from the square to the board");
  }
  // Skipped after the walk from the square, which has already ended on the board.
  if (StateName() != "Sugoroku") {
    Autoplay(player).ToRoom();
    const QorvEventInfo* event = Mgr::Event().current();
    if (Mgr::Event().isAnyEventHeld() && !event->hasSugoroku)
      throw ScriptError("the event held has no board");
    EnterFromIcon(player, "Sugoroku");
  }
  const Handle<SugorokuState> board = Scenes::Find<SugorokuState>();
  const auto isOver = [&] { return !board->isSugorokuWorking && IsQuiet(); };
  // A turn that was cut short goes on by itself.
  player.Wait(0.5f);
  // A turn running by now is the one that was cut short, and it is finished without a new roll,
  // whatever `mayRoll` says. With no turn running and no leave to roll, this only waits for quiet.
  if (board->isSugorokuWorking || !mayRoll) return TapUntil(player, isOver, {"ok", "no"}, "finish the turn");
  const SugorokuInfo& game = *board->currentSugorokuInfo;
  // Cards go before gems: if a roll needs 3 cards, a player with 3 pays by card, and one with 2
  // needs gem payment to be enabled and gems enough.
  const bool hasCards =
      Mgr::Save().item().GetSizeOfDiceCard(Mgr::Event().currentEventId()) >= game.requiredCardValue;
  if (!hasCards && (!game.IsGemPaymentEnabled() || Mgr::Save().item().gem() < game.requiredGemValue))
    throw ScriptError("neither dice cards nor gems for a roll");
  // The start of the turn has to be seen first. `isOver` also holds before the roll, so waiting
  // for it alone would return at once.
  TapUntil(
      player, [&] { return board->isSugorokuWorking; },
      {hasCards ? "rollByCard" : "rollByGem", "rollDice", "ok"}, "roll the die");
  TapUntil(player, isOver, {"ok", "no"}, "finish the turn");
}
