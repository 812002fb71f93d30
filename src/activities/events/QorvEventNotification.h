#pragma once

#include "engine/routine/Routine.h"

class Main;
struct QorvEventInfo;

/// Announces the held event as the player comes home: the first time with its news, its opening presents and
/// a fresh start for its candies and missions; later only when a link to it opened the game.
namespace QorvEventNotification {

Routine<> CheckEventNotification(Main& main);
Routine<> ShowEventNews(Main& main, const QorvEventInfo& event);
Routine<> ShowEventNewsOnly(Main& main, const QorvEventInfo& event);

/// The opening presents and the fresh start, in memory; then saved together with the flag that marks it done.
void HandOutStart(const QorvEventInfo& event);

}  // namespace QorvEventNotification
