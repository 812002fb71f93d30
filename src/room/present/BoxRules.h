#pragma once

#include <vector>

#include "core/types/ItemType.h"

class CharaData;

/// So many tickets of one kind.
struct TicketPrize {
  ItemType item;
  int amount;

  bool operator==(const TicketPrize&) const = default;
};

/// Boxes leave a newcomer alone until the second pet is half grown.
bool HasRaisedPastFirstPet(const CharaData& chara);
/// What a ticket box holds for a draw in [0, 1]; the commonest prize is `plainAmount` plain tickets.
std::vector<TicketPrize> ChooseTicketPrizes(float draw, int plainAmount);
int DrawBoxCandies(int eventId);
