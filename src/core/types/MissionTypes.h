#pragma once

#include "engine/base/Enum.h"

/// Which list a mission is in. Event missions ask for candies, other-event missions for deeds.
VORLAPET_ENUM(MissionType, Daily, Normal, Event, OtherEvent);

/// What a ladder of normal missions counts.
VORLAPET_ENUM(MissionCategory, None, GoShopping, CharaFound, Furniture, Qorv, Training, HeartTap, Login, Grad,
              Rank);

/// What a ladder of other-event missions counts.
VORLAPET_ENUM(EventMissionCategory, None, EventParamGrad, EventCharaGrad, EventEatVorla, EventGoShopping,
              EventFeverTime, EventSendGift, EventLoveAffection, EventSendLikes);
