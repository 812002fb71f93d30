#pragma once

#include "core/defines/HeldEvent.h"
#include "engine/scene/Component.h"

/// Decides which event is on; at most one is. It looks only when asked to, at boot and as the room opens, so
/// an event never ends in the middle of a screen.
class QorvEventManager : public Component, private HeldEvent {
public:
  static constexpr int NoEvent = -1;
  static constexpr int MinRank = 3;

  /// From the title data.
  EventHoldInfoTable eventHoldInfoTable;
  /// The most candies that the event offers. Stays when the event ends.
  int maxCandies = 0;

  void Setup() { OnReset(); }
  void OnReset() {
    _currentHoldInfo.reset();
    _joinedStarts.clear();
  }

  /// These two choose the event and return its id. Without the server's time there is none.
  int CheckCurrentEventByServerTime();
  int CheckCurrentEvent(DateTime now);
  /// The first scheduled at that time of the events that this version has.
  int GetCurrentEventId(DateTime now) const;

  int currentEventId() const { return _currentHoldInfo ? _currentHoldInfo->eventId : NoEvent; }
  /// Both are null without an event.
  const QorvEventInfo* current() const;
  const EventHoldInfo* currentHoldInfo() const { return _currentHoldInfo ? &*_currentHoldInfo : nullptr; }

  /// The starts of the rows after the first that the current holding took in (see `JoinedHolding`).
  const std::vector<std::string>& joinedStarts() const { return _joinedStarts; }

  bool isAnyEvent() const { return _currentHoldInfo.has_value(); }
  /// One is on, and the player's rank is high enough to take part.
  bool isAnyEventHeld() const;
  bool isAnyEventHeldAndHasMission() const { return isAnyEventHeld() && current()->hasMission; }
  bool hasEventCurrencyFullyCollected() const;

private:
  const EventHoldInfo* FindHeld(DateTime now) const;

  int CurrentEventId() const override { return currentEventId(); }
  bool IsEventHeld() const override { return isAnyEventHeld(); }
  const EventHoldInfo* CurrentHoldInfo() const override { return currentHoldInfo(); }

  /// A copy, since the schedule can be replaced.
  std::optional<EventHoldInfo> _currentHoldInfo;
  std::vector<std::string> _joinedStarts;
};

/// The second row of one event starts no later than a second after the first ends: the two are one holding.
bool IsJoinedTo(const EventHoldInfo& first, const EventHoldInfo& second);
/// The holding that a row belongs to: the row stretched over every row of its event that joins it, directly
/// or through others, so that a calendar cut into back-to-back rows (at a new year, say) is still one holding
/// with one start. The starts of the other rows go to `joinedStarts` when given.
EventHoldInfo JoinedHolding(const std::vector<EventHoldInfo>& schedule, const EventHoldInfo& row,
                            std::vector<std::string>* joinedStarts = nullptr);
