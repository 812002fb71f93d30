#pragma once

#include "core/tables/QorvEventInfo.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

class Main;

/// Announces the held event as the player comes home: the first time with its news, its opening presents and
/// a fresh start for its candies and missions; later only when a link to it opened the game.
namespace QorvEventNotification {

Routine<> CheckEventNotification(Handle<Main> main);
Routine<> ShowEventNews(Handle<Main> main, QorvEventInfo event);
Routine<> ShowEventNewsOnly(Handle<Main> main, QorvEventInfo event);

/// The opening presents and the fresh start, in memory; then saved together with the flag that marks it done.
void HandOutStart(const QorvEventInfo& event);

}  // namespace QorvEventNotification
