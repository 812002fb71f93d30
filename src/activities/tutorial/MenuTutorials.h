#pragma once

#include "activities/tutorial/MainTutorialBase.h"

/// Buys a piece of furniture in the shop and places it in the room.
class MainFurnitureTutorial : public MainTutorialBase {
public:
  Routine<> StartFlow() override;

private:
  Routine<bool> BuyFirstPiece();
  Routine<> PlaceIt();
};

/// Sends a pal out on an errand.
class MainShoppingTutorial : public MainTutorialBase {
public:
  Routine<> StartFlow() override;
};

/// Draws the free fortune, then gives the prize to the pet.
class MainGiftTutorial : public MainTutorialBase {
public:
  Routine<> StartFlow() override;

private:
  Routine<bool> DrawFortune();
  Routine<bool> GiveGift();
};

/// Names the room, then visits somebody else's.
class MainFriendTutorial : public MainTutorialBase {
public:
  Routine<> StartFlow() override;
};

/// Points at the dictionary's button until the dictionary opens. Nothing starts it: the dictionary has an
/// introduction of its own on the first evolution.
class MainDictionaryTutorial : public MainTutorialBase {
public:
  Routine<> StartFlow() override;
};
