#include "core/defines/QorvCacheManager.h"

bool QorvCacheManager::CheckQuestionnaireAnswered(std::string_view userId) const {
  // A player without an id must not match the one empty piece of an empty list.
  if (userId.empty() || userId.find(',') != userId.npos) return false;
  const std::string entry = fmt::format(",{},", userId);
  return std::ranges::any_of(questionnaireUserData, [&](const std::string& list) {
    return fmt::format(",{},", list).find(entry) != std::string::npos;
  });
}
