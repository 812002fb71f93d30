/*
 * Carries a draw from its price to its prizes, changing the saves in memory only. The caller makes
 * a plan, takes a snapshot, pays for all draws, draws, and then refunds whatever the set could not
 * give. The receipt links payment and refund, so that each currency goes back the way it was
 * taken. Each draw ends with a grant and a new candidate check, on which the next draw and the
 * test for an exhausted set depend.
 */
#include "activities/fortune/FortuneDraws.h"

#include <cmath>

#include "activities/fortune/FortuneManager.h"
#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "core/save/SaveJournal.h"
#include "core/save/SaveManager.h"
#include "flow/Mgr.h"
#include "pet/reward/RewardManager.h"
#include "store/services/QorvGameServices.h"

namespace FortuneDraws {

// The event comes from the set's schedule row if it has one, otherwise from the set itself; -1
// means no event. Tickets of another event count as 0.
int UsableEventTickets(const Fortune& fortune, const ItemData& item) {
  const int eventId = fortune.eventId();
  if (!HeldEvent::isHeld() || eventId == -1 || HeldEvent::id() != eventId) return 0;
  return item.GetSizeOfEventTicket(eventId);
}

// The flag is off as long as the free draw is unused. Pay turns it on, and Refund turns it off
// again if no draw was made.
bool IsFirstTimeFree(const Fortune& fortune, const FlagData& flags) {
  return fortune.id() == FortuneInfo::StandardSetId && !flags.IsFlagOn(FlagType::DrawFirstFortune);
}

int TopUpGems(int price, int coins) {
  // The division is done in floating point so that a fraction survives for ceil: if one gem stood
  // for 100 coins, 250 missing coins would give 2.5 and so cost 3 gems.
  return static_cast<int>(std::ceil(static_cast<float>(price - coins) / DefineManager::CoinValueRatio));
}

// Only looks and takes nothing, so it can be asked before the player has agreed to anything.
Plan PlanPayment(const Fortune& fortune, bool useTicket, int draws, SaveManager& save) {
  if (IsFirstTimeFree(fortune, save.flag())) return {Payment::Free, draws};
  if (useTicket) {
    // One kind of ticket has to cover all the draws. Four event tickets and three ordinary ones do
    // not pay for seven draws, and the plan comes out Short.
    if (UsableEventTickets(fortune, save.item()) >= draws) return {Payment::EventTickets, draws};
    if (save.item().sizeOfFortuneTicket >= draws) return {Payment::Tickets, draws};
    return {Payment::Short, draws};
  }
  const int price = fortune.info.price * draws;
  switch (fortune.info.priceType) {
    case PriceType::Coin: {
      const int coins = save.inplay().coin;
      if (coins >= price) return {Payment::Coins, draws};
      // Pay refuses a Short plan. The caller must change it to CoinsAndGems, once the player
      // agrees, for the gems noted here to be used.
      return {Payment::Short, draws, TopUpGems(price, coins)};
    }
    case PriceType::Gem:
      return {save.item().gem() >= price ? Payment::Gems : Payment::Short, draws};
    default:
      return {Payment::Unpayable, draws};
  }
}

Receipt Pay(const Fortune& fortune, const Plan& plan, SaveManager& save) {
  const int price = fortune.info.price * plan.draws;
  ItemData& item = save.item();
  int& coins = save.inplay().coin;
  Receipt taken;
  // The bought gems are read before the consumption changes the balance. Spending 30 gems with 20
  // bought ones in stock notes 20 as paid.
  const auto takeGems = [&](int gems) {
    taken.gems = gems;
    taken.paidGems = std::min(gems, item.paygem());
    item.ConsumeGem(gems);
  };
  switch (plan.payment) {
    case Payment::Free:
      save.flag().SetFlagOn(FlagType::DrawFirstFortune);
      taken.usedFreeDraw = true;
      break;
    case Payment::EventTickets:
      item.ComsumeEventTicket(fortune.eventId(), plan.draws);
      taken.eventTickets = plan.draws;
      break;
    case Payment::Tickets:
      item.sizeOfFortuneTicket -= plan.draws;
      taken.tickets = plan.draws;
      break;
    case Payment::Coins:
      coins -= price;
      taken.coins = price;
      break;
    case Payment::Gems:
      takeGems(price);
      break;
    case Payment::CoinsAndGems:
      takeGems(plan.topUpGems);
      // `coins` is a reference to the saved balance, so the receipt has to copy it before it is
      // set to 0.
      taken.coins = coins;
      coins = 0;
      break;
    case Payment::Short:
    case Payment::Unpayable:
      // Nothing has been taken at this point, so the saves are unchanged when this throws.
      throw std::logic_error("a draw that was not paid for");
  }
  return taken;
}

// Works out what the draws made would have cost and gives back the difference from what was taken.
// Seven tickets taken and three draws made leave three kept and four returned.
Receipt Refund(const Fortune& fortune, const Plan& plan, const Receipt& taken, int drawsMade,
               SaveManager& save) {
  if (drawsMade >= plan.draws) return taken;
  const int price = fortune.info.price * drawsMade;
  Receipt kept;
  switch (plan.payment) {
    case Payment::Free:
      kept.usedFreeDraw = drawsMade > 0;
      break;
    case Payment::EventTickets:
    case Payment::Tickets:
      // Both ticket kinds share this branch; the receipt tells which one was taken, and the other
      // stays 0.
      kept.eventTickets = taken.eventTickets > 0 ? drawsMade : 0;
      kept.tickets = taken.tickets > 0 ? drawsMade : 0;
      break;
    case Payment::Coins:
      kept.coins = price;
      break;
    case Payment::Gems:
      kept.gems = price;
      break;
    case Payment::CoinsAndGems:
      // Fewer draws may need fewer gems, or none.
      kept.coins = std::min(taken.coins, price);
      // Coins are used up before gems. If 250 coins and some gems paid for seven draws at 100, two
      // draws keep 200 coins and no gems, while four keep all 250 coins and the gems for the
      // missing 150.
      kept.gems = kept.coins >= price ? 0 : std::min(TopUpGems(price, taken.coins), taken.gems);
      break;
    case Payment::Short:
    case Payment::Unpayable:
      throw std::logic_error("a draw that was not paid for");
  }
  // Paid gems went first, so they come back last.
  kept.paidGems = std::min(kept.gems, taken.paidGems);
  ItemData& item = save.item();
  // The free draw is restored only when not a single draw was made.
  if (taken.usedFreeDraw && !kept.usedFreeDraw) save.flag().SetFlagOff(FlagType::DrawFirstFortune);
  if (taken.eventTickets > kept.eventTickets)
    item.AddEventTicket(fortune.eventId(), taken.eventTickets - kept.eventTickets);
  item.sizeOfFortuneTicket += taken.tickets - kept.tickets;
  save.inplay().coin += taken.coins - kept.coins;
  // With 30 gems taken, 20 of them bought, and 10 kept, 20 go back and 10 of those are bought
  // ones.
  item.ReturnGem(taken.gems - kept.gems, taken.paidGems - kept.paidGems);
  return kept;
}

namespace {

/// Grants the prize, noting first whether it was unlocked already, and leaves the set ready for the next
/// draw.
FortuneSampleResult Grant(Fortune& fortune, FortuneSampleResult result, SaveManager& save) {
  const FortuneContent& prize = result.content;
  // Must be read before the reward is added, because the grant may set this very flag. IsNewItem
  // uses the answer only for furniture unlocks.
  result.wasUnlockedBefore = save.flag().IsFurnitureUnlock(prize.rewardId);
  RewardManager::AddReward(prize.rewardType, prize.rewardId, prize.value);
  fortune.CheckCandidates(FortuneManager::Holdings(save));
  return result;
}

// Counts the draw for missions and achievements. The bonus prize does not come through here, so it
// adds to none of these counters.
FortuneSampleResult DrawOne(Fortune& fortune, SaveManager& save) {
  FortuneSampleResult result = Mgr::Fortune().Sample(fortune);
  MissionData& mission = save.play().mission;
  ++mission.numberOfFortuneDraw;
  if (fortune.id() == FortuneInfo::HodgepodgeSetId) ++save.cached().dailyMission.hodgepodgeFortune;
  // Reads the rarity before the result is moved away on the next step.
  Mgr::GameServices().CheckFortuneAchivement(result.rarity());
  return Grant(fortune, std::move(result), save);
}

}  // namespace

// The set needs a candidate check beforehand. The list may be shorter than `draws`, and its size
// is what Refund expects as the number of draws made.
std::vector<FortuneSampleResult> Draw(Fortune& fortune, int draws, SaveManager& save) {
  std::vector<FortuneSampleResult> results;
  while (std::ssize(results) < draws && !fortune.IsAllPossessed()) results.push_back(DrawOne(fortune, save));
  return results;
}

std::optional<FortuneSampleResult> DrawBonus(Fortune& bonus, SaveManager& save) {
  // The seven draws before this granted prizes through another set, so this one's candidates may
  // be out of date.
  bonus.CheckCandidates(FortuneManager::Holdings(save));
  if (bonus.IsAllPossessed()) return std::nullopt;
  FortuneSampleResult result = Mgr::Fortune().Sample(bonus);
  result.isBonus = true;
  return Grant(bonus, std::move(result), save);
}

// Has to be taken before Pay. A further save file that a draw comes to change must be listed here
// too, or it is not put back with the others.
SaveJournal::Snapshot BeforeDraw(SaveManager& save) {
  using enum SaveFile;
  return {save, {Cached, Play, Flag, Item, InPlay}};
}

}  // namespace FortuneDraws
