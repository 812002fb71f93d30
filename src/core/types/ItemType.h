#pragma once

#include "engine/base/Enum.h"

/// The consumable items; the number is the reward id and the place in the saved counts.
VORLAPET_ENUM(ItemType, FeverVorla, RelotteryTicket, OkeikoTicket, QorvGlasses, ForceGrad,
              RelotteryTicketLove, RelotteryTicketDark, RelotteryTicketMajime, RelotteryTicketYouki,
              RelotteryTicketCool, RelotteryTicketHook);

/// Unchecked: only 0 to 10 name an item.
constexpr ItemType ToItemType(int rewardId) {
  return static_cast<ItemType>(rewardId);
}
