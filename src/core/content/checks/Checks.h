#pragma once

#include "core/content/ContentReport.h"
#include "core/content/checks/Assets.h"
#include "core/defines/DefineManager.h"
#include "core/text/LocalizationManager.h"

// All of these run at every launch, so together they may take only a few milliseconds.

/// No two rows share a key.
void CheckKeys(const DefineManager& defines, ContentReport& report);
/// Every id names a row, and every date is one.
void CheckReferences(const DefineManager& defines, ContentReport& report);
/// The characters, vorlas and lines that the code counts on.
void CheckPetRules(const DefineManager& defines, ContentReport& report);
/// The furniture, templates and gifts that the code counts on.
void CheckRoomRules(const DefineManager& defines, ContentReport& report);
/// The rewards, ranks, stamp cards, shop rows and fortunes that the code counts on.
void CheckEconomyRules(const DefineManager& defines, ContentReport& report);
/// The held events, their shops and the board game.
void CheckEventRules(const DefineManager& defines, ContentReport& report);
/// The missions, errand lines and dictionary pictures that the code counts on.
void CheckActivityRules(const DefineManager& defines, const LocalizationManager& texts,
                        ContentReport& report);
/// The paid rows: one store product each, banners that fit their boxes.
void CheckStoreRules(const DefineManager& defines, ContentReport& report);
/// The reward boxes of a banner.
inline constexpr size_t ShopBannerContents = 4;
/// The shop schedule of the title data names paid rows, and holds each banner.
void CheckStoreSchedule(const DefineManager& defines, const std::vector<ShopHoldInfo>& schedule,
                        ContentReport& report);
/// Every text is there in each language, with the same placeholders.
void CheckTranslations(const LocalizationManager& texts, ContentReport& report);
/// Every text that a row stands for exists.
void CheckRowTexts(const DefineManager& defines, const LocalizationManager& texts, ContentReport& report);
/// No character says another one's line with a single word changed.
void CheckCastVoices(const DefineManager& defines, const LocalizationManager& texts, ContentReport& report);
/// No two diary lines that one pal can write tell nearly the same scene, in any language.
void CheckDiaryVoices(const DefineManager& defines, const LocalizationManager& texts, ContentReport& report);
/// No text key is written twice.
void CheckTextKeys(const LocalizationManager& texts, ContentReport& report);
/// Every picture and sound that a row or template names is in the folder.
void CheckAssets(const DefineManager& defines, const Assets& assets, ContentReport& report);
/// A text that names a picture names one that exists, in each language.
void CheckTextPictures(const LocalizationManager& texts, const Assets& assets, ContentReport& report);
/// The fonts can draw every text.
void CheckFonts(const LocalizationManager& texts, ContentReport& report);
/// Some diet leads to each character.
void CheckDiets(const DefineManager& defines, ContentReport& report);

/// Each fortune set's banner, and for a set of its own (not an event's) its ribbon and title picture.
void CheckFortuneLooks(const FortuneDefines& fortune, const LocalizationManager& texts,
                       ContentReport& report);

/// The fortune schedule of the title data: a row for each set, the standard set among them and last, since
/// the gift tutorial draws from the last set on offer.
void CheckFortuneSchedule(const FortuneDefines& fortune, const FortuneHoldInfoTable& schedule,
                          ContentReport& report);

/// The event calendar of the title data: no two rows of one event cover the same moment. Rows that follow
/// each other with no gap are fine: the game takes them as one holding.
void CheckEventSchedule(const std::vector<EventHoldInfo>& schedule, ContentReport& report);

bool AreFontsInstalled();
