#include "activities/events/QorvEventManager.h"

#include "core/defines/DefineManager.h"
#include "core/save/SaveManager.h"
#include "core/types/ServerClock.h"

int QorvEventManager::CheckCurrentEventByServerTime() {
  if (ServerClock::hasFetched()) return CheckCurrentEvent(ServerClock::Now());
  OnReset();
  return NoEvent;
}

int QorvEventManager::CheckCurrentEvent(DateTime now) {
  const EventHoldInfo* held = FindHeld(now);
  _currentHoldInfo = held ? std::optional(*held) : std::nullopt;
  for (const EventMissionInfo& mission : Defines().eventMissionTable.rows) {
    if (mission.eventId == currentEventId()) maxCandies = mission.value;
  }
  return currentEventId();
}

int QorvEventManager::GetCurrentEventId(DateTime now) const {
  const EventHoldInfo* held = FindHeld(now);
  return held ? held->eventId : NoEvent;
}

const EventHoldInfo* QorvEventManager::FindHeld(DateTime now) const {
  for (const EventHoldInfo& row : eventHoldInfoTable.rows) {
    if (row.IsHeldAt(now) && Defines().eventTable.Find(row.eventId)) return &row;
  }
  return nullptr;
}

const QorvEventInfo* QorvEventManager::current() const {
  return isAnyEvent() ? Defines().eventTable.Find(currentEventId()) : nullptr;
}

bool QorvEventManager::isAnyEventHeld() const {
  return isAnyEvent() && SaveManager::Instance().play().rankData.qorvRank >= MinRank;
}

bool QorvEventManager::hasEventCurrencyFullyCollected() const {
  return SaveManager::Instance().play().mission.ev2sizeOfCandies.Get(currentEventId()) >= maxCandies;
}
