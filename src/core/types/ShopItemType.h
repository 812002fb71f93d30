#pragma once

#include "engine/base/Enum.h"

/// The kind of a shop row. An upgrade kind has one row for each level.
VORLAPET_ENUM(ShopItemType, BufGuageUp, BufGoldUp, FeverVorla, RelotteryTicket, QorvGlasses, OkeikoTicket,
              ForceGrad, RelotteryTicketLove, RelotteryTicketDark, RelotteryTicketMajime,
              RelotteryTicketYouki, RelotteryTicketCool, RelotteryTicketHook, Furniture = 90,
              FurnitureNotUnlock, DailyCharaGift = 95, DailyIcon, FunRoom = 100, RichRoom = 110,
              NiceRoom = 120, BigRoom = 130, IncreaseBox = 150, FingerUp = 170, DailyPack0 = 200, DailyPack1,
              DailyPack2, AdsGemPack, AdsCoinPack, ValuePack0 = 210, ValuePack1, ValuePack2, AdsRemovePack,
              GemPack0 = 220, GemPack1, GemPack2, GemPack3, GemPack4, GemPack5, CoinPack0 = 230, CoinPack1,
              CoinPack2, Summer20Pack0 = 250, Summer20Pack1, Summer20Pack2, Halloween20Pack0,
              Halloween20Pack1, Halloween20Pack2, EventCandy = 300, AdsEventCandy, Summer20EventTicket,
              Halloween20EventTicket = 305, EventPack = 308, LimitedPack = 310, Day30Pack = 320,
              FavoriteList = 600);
