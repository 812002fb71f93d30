#pragma once

#include "engine/base/Enum.h"

/// The player's progress flags. The numbers are saved, so they never change.
VORLAPET_ENUM(FlagType,
              // Tutorials and first sights
              FirstLaunch = 0, ViewTutorial = 1, ViewFirstEvolve = 2, ViewHelpVorla = 3, ViewHelpShopping = 4,
              ViewFirstTraining = 5, ViewTvTutorial = 6, ViewCharaSizeUpper = 7, ViewFurTips = 8,
              ViewSkillUnlock = 9, ViewFurnitureTutorial = 10, ViewNewsUnlock = 11, ViewStaminaTips = 12,
              ViewGiftTutorial = 13, ViewAccDuplicateTips = 14, ViewFriendTutorial = 15, FirstVisit = 16,
              // Gold-heart milestones
              FirstGoldHeart = 30, SecondGoldHeart = 31, ThirdGoldHeart = 32, FourthGoldHeart = 33,
              // Menu unlocks
              UnlockedConfig = 100, UnlockedDictionary = 101, UnlockedLayout = 102, UnlockedCamera = 103,
              UnlockedShopping = 104, UnlockedSkill = 105, UnlockedNews = 106, UnlockedList = 120,
              UnlockedTraining = 121, UnlockedShop = 122, UnlockedFurniture = 123, UnlockedMission = 124,
              UnlockedFortune = 125, UnlockedFriend = 126, UnlockedPack = 130, UnlockedItem = 131,
              UnlockedCharaGift = 140, UnlockedTalk = 141, UnlockedAccessory = 142,
              // Notices shown
              NotifHeartMax = 150, NotifFirstAffectionLevelUp = 151,
              // Events seen
              EventSummer2019 = 200, EventHalloween2019 = 201, EventXmax2019 = 202, Blanket_Notified = 203,
              EventSpring2020 = 204, EventSpring2020_re2022 = 205, EventSummer2020 = 206,
              EventHalloween2020 = 207, EventWinter2020 = 208, EventSummer2020_re2021 = 209,
              EventSummer2021 = 210, EventAutumn2021 = 211, EventXmax2021 = 212, EventWinter2020_re2021 = 213,
              EventAmericanRetroPop2022 = 214, EventValentine2022 = 215, EventNaturalGarden2022 = 216,
              Event3rdAnniversary = 217, EventSummer2020_re2021_re2022 = 218, EventQorvMermaid2022 = 219,
              EventAutumn2021_re2022 = 220, EventHalloween2020_re2022 = 221,
              // One-off occasions
              Birthday = 230, DrawFirstFortune = 240,
              // Achievements reported
              Achievement_graduate_1 = 300, Achievement_graduate_2 = 301, Achievement_graduate_3 = 302,
              Achievement_vorla = 303, Achievement_character_1 = 304, Achievement_character_2 = 305,
              Achievement_character_3 = 306, Achievement_character_4 = 307, Achievement_character_5 = 308,
              Achievement_fortune_1 = 309, Achievement_fortune_2 = 310, Achievement_fortune_3 = 311,
              Achievement_fortune_4 = 312, Achievement_fortune_5 = 313, Achievement_fortune_rare = 314,
              Achievement_play_1 = 315, Achievement_play_2 = 316, Achievement_play_3 = 317,
              Achievement_play_4 = 318, Achievement_play_5 = 319, Achievement_play_6 = 320,
              Achievement_play_7 = 321, Achievement_play_8 = 322, Achievement_play_9 = 323,
              Achievement_shopping_1 = 324, Achievement_shopping_2 = 325, Achievement_shopping_3 = 326,
              Achievement_shopping_4 = 327, Achievement_shopping_5 = 328, Achievement_shopping_6 = 329,
              Achievement_shopping_7 = 330, Achievement_shopping_8 = 331, Achievement_shopping_9 = 332,
              Achievement_shopping_10 = 333,
              // One-time save repairs already applied
              Fix_ResetEvItemNumber = 400, Fix_ResetEvItemNumber2 = 401,
              Fix_DailyMissionDataForHodgepodgeFortune = 402, Fix_ResetEvItemNumber3 = 403,
              Fix_HideAndSeekPack = 404, Fix_ResetEvItemNumber4 = 405, Fix_ResetDailyGemPack = 406);
