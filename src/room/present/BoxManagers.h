#pragma once

#include "room/present/FallingObjectManager.h"

/// Falls once the stamina is used up: a gold heart, ten more hearts and full stamina.
class HeartBoxManager : public FallingObjectManager {
public:
  HeartBoxManager() : FallingObjectManager("heartBox", "room/box_heart") {}

private:
  bool canFall() const override;
  void OnTappedInner(WorldTapObject& box) override;
  bool Open() override;
};

/// Tickets for redrawing an offer, by lottery.
class ReDrawTicketBoxManager : public FallingObjectManager {
public:
  ReDrawTicketBoxManager() : FallingObjectManager("ticketBox", "room/box_ticket") {}

private:
  bool canFall() const override;
  void OnTappedInner(WorldTapObject& box) override;
  bool Open() override;
};

/// Candies, while an event's missions still want some.
class EventBoxManager : public FallingObjectManager {
public:
  EventBoxManager() : FallingObjectManager("eventBox", "room/box_coin") {}

private:
  bool canFall() const override;
  void OnFallingObjectInstantiated(FallingObject& box) override;
  void OnTappedInner(WorldTapObject& box) override;
  bool Open() override;
};

/// Coins. It is switched off: none ever falls.
class CoinBoxManager : public FallingObjectManager {
public:
  CoinBoxManager() : FallingObjectManager("coinBox", "room/box_coin") {}

private:
  bool canFall() const override { return false; }
  void OnTappedInner(WorldTapObject& box) override;
  bool Open() override;
};
