#pragma once

#include "engine/base/Enum.h"

/// The situation that a line is spoken in.
VORLAPET_ENUM(ContextType, Any = 0, Thank = 1, ReceiveGift = 10, TryAccessory, RefuseGift, AffectionEv = 15,
              GiftToPlayer, OnLogin, OnOtherPlayerVisit, WelcomeOtherPlayer, GetOtherPlayerGood,
              AccChangeStart = 25, AccChangeCheck, AccChangeReCheck, AccChangeThank);

/// The times of day.
VORLAPET_FLAGS(PeriodType, Morning = 1, Afternoon = 2, Evening = 4, Night = 8, MidNight = 16, Any = 31);

/// How much a gift pleases; joy raises the love points it gives.
VORLAPET_ENUM(JoyType, None, Normal, Happy, VeryHappy);

constexpr PeriodType GetPeriodType(int localHour) {
  if (localHour < 4) return PeriodType::MidNight;
  if (localHour < 12) return PeriodType::Morning;
  if (localHour < 17) return PeriodType::Afternoon;
  return localHour < 19 ? PeriodType::Evening : PeriodType::Night;
}
