#pragma once

#include "engine/base/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

class Main;

/// Once a day, as the room opens, the stamp cards of the day are stamped one after the other, the normal
/// card last; its stamp also starts the new day for the missions, the daily shop and the packs.
namespace DailyBonusFlow {

/// Today by the server's clock, in local time, when the normal card has not been stamped on it.
bool CheckDailyBonus();
/// Stamps every card due today and shows each. The interface stays locked, except while the player reads.
Routine<> StartFlow(Handle<Main> main);
/// The same, noting the stamps on the earliest date, so that the day's own stamp still comes.
Routine<> ShowPopup(Handle<Main> main);
/// Stamps every card due now, noting the stamps on that date.
Routine<> StampCards(Handle<Main> main, DateTime receiveDate);

}  // namespace DailyBonusFlow
