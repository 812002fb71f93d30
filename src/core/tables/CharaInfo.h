#pragma once

#include <string>

#include "core/tables/Dates.h"
#include "core/text/Localize.h"
#include "core/types/CharaCategory.h"
#include "core/types/ParamType.h"
#include "core/types/Phase.h"
#include "core/types/Rarity.h"
#include "engine/base/Fields.h"

/// Who a character is, and what a pet must be like to become it.
struct CharaInfo {
  /// Each character has a text under its key with each of these endings.
  static constexpr std::array TextSuffixes = {"_name",  "_evolve",   "_graduate_ev", "_graduate",
                                              "_intro", "_tap_coin", "_shopping",    "_leave"};

  Sprite basicSprite{};
  std::string key{};
  /// Its place in the dictionary.
  int number = 0;
  Phase phase{};
  ParamType type{};
  Rarity rarity{};
  /// The pet's mean on these axes must reach `reqVal`; None asks for nothing.
  ParamType reqType{};
  int reqVal = 0;
  /// Its share of the draw among equally fitting characters; `upWeight` holds between the two dates.
  float weight = 0;
  std::string weightUpStartDateStr{}, weightUpEndDateStr{};
  float upWeight = 0;
  int hookVorlaId = -1;
  CharaCategory category{};
  VORLAPET_FIELDS(basicSprite, key, number, phase, type, rarity, reqType, reqVal, weight,
                  weightUpStartDateStr, weightUpEndDateStr, upWeight, hookVorlaId, category)

  std::string defaultName() const { return LocalizeOr(key + "_name", "NO NAME"); }
  std::string evolveSerif() const { return LocalizeOr(key + "_evolve"); }
  std::string graduateEventSerif() const { return LocalizeOr(key + "_graduate_ev"); }
  std::string graduateSerif() const { return LocalizeOr(key + "_graduate"); }
  std::string introduction() const { return LocalizeOr(key + "_intro"); }
  std::string tapCoin() const { return LocalizeOr(key + "_tap_coin"); }
  std::string goShoppingSerif() const { return LocalizeOr(key + "_shopping"); }
  std::string leaveSerif() const { return LocalizeOr(key + "_leave"); }

  bool hasHook() const { return hookVorlaId != -1; }
  bool hasWeightOverrideDate() const { return !weightUpStartDateStr.empty() && !weightUpEndDateStr.empty(); }
  DateTime WeightUpStartDate() const { return ParsePeriodStart(weightUpStartDateStr); }
  DateTime WeightUpEndDate() const { return ParsePeriodEnd(weightUpEndDateStr); }
};
