#pragma once

#include "core/tables/QorvEventInfo.h"
#include "core/tables/Schedule.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

class Main;

/// Announces the held event as the player comes home: the first time with its news, its opening presents and
/// a fresh start for its candies and missions; later only when a link to it opened the game.
namespace QorvEventNotification {

Routine<> CheckEventNotification(Handle<Main> main);
Routine<> ShowEventNews(Handle<Main> main, QorvEventInfo event);
Routine<> ShowEventNewsOnly(Handle<Main> main, QorvEventInfo event);

/// The flag that marks one holding of the event as announced: its own name with the holding's start, so a
/// rerun next year opens afresh. Without a schedule row, the event's own name.
std::string HoldingFlag(const QorvEventInfo& event, const EventHoldInfo* hold);
/// Whether this holding was announced. A flag of an older game, which named the event alone, stands for the
/// holding on when it is first read and becomes that holding's flag (in memory; the caller saves).
bool IsAnnounced(FlagData& flags, const QorvEventInfo& event, const EventHoldInfo* hold,
                 const std::vector<std::string>& joinedStarts = {});

/// The opening presents and the fresh start, in memory; then saved together with the flag that marks it done.
void HandOutStart(const QorvEventInfo& event, const EventHoldInfo* hold);

}  // namespace QorvEventNotification
