/*
 * Keeps the sets on offer in step with the server's clock and supplies draws with the current
 * saves. A check replaces the whole list with newly built sets, while the bonus set is built once
 * and only has its candidates refreshed.
 */
#include "activities/fortune/FortuneManager.h"

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "core/save/SaveManager.h"
#include "core/types/ServerClock.h"

// The result refers to the save's own flags and items, so later grants show through it; the event
// fields are fixed at the time of the call.
FortuneHoldings FortuneManager::Holdings(SaveManager& save) {
  return {save.flag(), save.item(), Defines().furniture, HeldEvent::isHeld(), HeldEvent::id()};
}

void FortuneManager::Setup() {
  // Before the saves are loaded; its candidates come with the first check.
  bonusFortune = std::make_shared<Fortune>(FortuneInfo::BonusSetId, Defines().fortune);
}

void FortuneManager::CheckCurrentFortuneByServerTime() {
  if (ServerClock::hasFetched()) CheckCurrentFortune(ServerClock::Now());
  // Needs no server time, since the bonus set has no schedule.
  if (bonusFortune) bonusFortune->CheckCandidates(Holdings(SaveManager::Instance()));
}

void FortuneManager::CheckCurrentFortune(DateTime now) {
  SaveManager& save = SaveManager::Instance();
  currentFortunes =
      FortuneRules::CurrentFortunes(Defines().fortune, now, save.play().rankData.qorvRank, Holdings(save));
}

FortuneSampleResult FortuneManager::Sample(Fortune& fortune) {
  SaveManager& save = SaveManager::Instance();
  return FortuneRules::Sample(fortune, Defines().fortune, save.cached(), Holdings(save));
}

std::shared_ptr<Fortune> FortuneManager::TryGetCurrentEventFortune() const {
  // -1 means no event, and must not match a schedule row that carries the same value.
  if (HeldEvent::id() == -1) return nullptr;
  for (const auto& fortune : currentFortunes) {
    if (fortune->holdInfo && fortune->holdInfo->eventId == HeldEvent::id()) return fortune;
  }
  return nullptr;
}

std::shared_ptr<Fortune> FortuneManager::Find(int fortuneSetId) const {
  for (const auto& fortune : currentFortunes) {
    if (fortune->id() == fortuneSetId) return fortune;
  }
  return nullptr;
}
