/*
 * Short forms that pass each call to the current LocalizationManager, fetched anew every time.
 */
#include "core/text/Localize.h"

#include "core/text/LocalizationManager.h"
#include "engine/base/Log.h"

std::string Localize(std::string_view key) {
  if (const std::string* text = LocalizationManager::Instance().TryGetValue(key)) return *text;
  Log::Fault("missing text: {}", key);
  return std::string(key);
}

// Logs nothing when the key is missing, unlike Localize, so it suits keys whose absence is normal.
std::string LocalizeOr(std::string_view key, std::string_view fallback) {
  return LocalizationManager::Instance().Get(key, fallback);
}

bool HasText(std::string_view key) {
  return LocalizationManager::Instance().ContainsKey(key);
}

Sprite LocalizeSprite(std::string_view key) {
  return LocalizationManager::Instance().GetSprite(key);
}
