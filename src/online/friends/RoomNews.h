#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

class PopupManager;

/// Shows another player's last graduate, or says that there is no news. A failure to fetch it is no news.
Routine<> ShowRoomNews(std::string playerId, int newsId, Handle<PopupManager> queue);
