#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/types/AccessoryType.h"

/// Where the player left the gift list; kept until the game ends, never saved.
struct CharaGiftCache {
  std::map<AccessoryType, float> lastScrollPos;
  AccessoryType lastFilter = AccessoryType::Hat | AccessoryType::Glasses | AccessoryType::Ribbon;
};

/// Odds and ends that are held in memory for the whole run.
struct QorvCacheManager {
  /// For each language, the comma-separated ids of those who answered the questionnaire.
  std::vector<std::string> questionnaireUserData;
  mutable CharaGiftCache charaGift;

  bool CheckQuestionnaireAnswered(std::string_view userId) const;
};
