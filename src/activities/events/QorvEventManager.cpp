/*
 * Picks the scheduled row that holds at a given time, widens it over the rows that join it, and
 * keeps the result as the current holding. The other queries read that kept copy, so their answers
 * change at a check or a reset and not as time passes. GetCurrentEventId alone looks up the
 * schedule afresh and stores nothing.
 */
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
  _joinedStarts.clear();
  _currentHoldInfo =
      held ? std::optional(JoinedHolding(eventHoldInfoTable.rows, *held, &_joinedStarts)) : std::nullopt;
  // The last matching row wins; without a match the earlier maximum stays.
  for (const EventMissionInfo& mission : Defines().eventMissionTable.rows) {
    if (mission.eventId == currentEventId()) maxCandies = mission.value;
  }
  return currentEventId();
}

int QorvEventManager::GetCurrentEventId(DateTime now) const {
  const EventHoldInfo* held = FindHeld(now);
  return held ? held->eventId : NoEvent;
}

// Table order decides between overlapping rows, and a row whose event is not in the defines is
// passed over.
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

// A first row ending at 23:59:59 joins a second starting at 00:00:00, but not one starting at
// 00:00:01.
bool IsJoinedTo(const EventHoldInfo& first, const EventHoldInfo& second) {
  return first.eventId == second.eventId && first.StartDate() <= second.StartDate() &&
         second.StartDate() <= first.EndDate().AddSeconds(1);
}

EventHoldInfo JoinedHolding(const std::vector<EventHoldInfo>& schedule, const EventHoldInfo& row,
                            std::vector<std::string>* joinedStarts) {
  EventHoldInfo holding = row;
  std::vector<std::string> starts{row.startDateStr};
  // Repeats because one stretch can bring another row into reach: from March, with January listed
  // first, the first pass adds February and the second January. It ends since each stretch
  // strictly widens the holding.
  for (bool grew = true; grew;) {
    grew = false;
    for (const EventHoldInfo& other : schedule) {
      if (other.eventId != row.eventId) continue;
      if (other.StartDate() < holding.StartDate() && IsJoinedTo(other, holding)) {
        holding.startDateStr = other.startDateStr;
        starts.push_back(other.startDateStr);
        grew = true;
      }
      if (other.EndDate() > holding.EndDate() && IsJoinedTo(holding, other)) {
        holding.endDateStr = other.endDateStr;
        starts.push_back(other.startDateStr);
        grew = true;
      }
    }
  }
  // One row can be noted twice, for its start and its end, so duplicates are dropped here along
  // with the holding's final start.
  if (joinedStarts) {
    joinedStarts->clear();
    for (const std::string& start : starts) {
      if (start != holding.startDateStr && std::ranges::find(*joinedStarts, start) == joinedStarts->end())
        joinedStarts->push_back(start);
    }
  }
  return holding;
}
