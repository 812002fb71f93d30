/*
 * Answers key lookups from a cache that maps each key to its text in one language. SetLanguage
 * rebuilds that cache at once; without it, the first lookup builds one through Check. All lookups
 * by key end in TryGetValue, and they differ only in how they treat a missing key.
 */
#include "core/text/LocalizationManager.h"

#include "core/content/Content.h"
#include "engine/base/Log.h"
#include "engine/text/Fonts.h"

LocalizationManager& LocalizationManager::Instance() {
  if (LocalizationManager* current = Current()) return *current;
  return Content::Shipped().texts;
}

void LocalizationManager::SetLanguage(std::string_view languageCode) {
  _usingLanguage = languageCode;
  Fonts::SetLanguage(_usingLanguage);
  MakeCache(_usingLanguage);
}

const std::string* LocalizationManager::TryGetValue(std::string_view key) const {
  Check();
  const auto found = _cachedData->find(key);
  return found != _cachedData->end() ? found->second : nullptr;
}

const std::string& LocalizationManager::Get(std::string_view key) const {
  if (const std::string* text = TryGetValue(key)) return *text;
  const std::string message = fmt::format("missing text: {}", key);
  Log::Fault("{}", message);
  throw std::out_of_range(message);
}

std::string LocalizationManager::Get(std::string_view key, std::string_view defaultVal) const {
  const std::string* text = TryGetValue(key);
  // The default stands in for a missing key only; a text that is present but empty is returned
  // empty.
  return text ? *text : std::string(defaultVal);
}

Sprite LocalizationManager::GetSprite(std::string_view key, const Sprite& defaultSprite) const {
  const Sprite sprite = LoadSprite(Get(key, ""));
  return sprite ? sprite : defaultSprite;
}

Sprite LocalizationManager::LoadSprite(std::string_view name) {
  return !name.empty() && Sprite::Exists(name) ? Sprite(name) : Sprite();
}

const std::string& LocalizationManager::GetText(const LocalizationData& row, std::string_view languageCode) {
  for (const LanguageColumn& column : LanguageColumns) {
    if (column.code == languageCode) return row.*column.text;
  }
  Log::Error("指定の言語コードは存在しません: {}", languageCode);
  // Static because MakeCache stores the address of what is returned, which must outlive the call.
  static const std::string empty;
  return empty;
}

void LocalizationManager::Check() const {
  if (!_cachedData) MakeCache(_usingLanguage);
}

void LocalizationManager::MakeCache(std::string_view languageCode) const {
  // Starts from an empty map, so nothing of the previous language remains.
  auto& cache = _cachedData.emplace();
  for (const LocalizationTable& table : _tables) {
    // Assignment overwrites an earlier entry, which lets later tables replace texts. Keys and
    // values both refer to the rows' own strings, so the rows must stay in place.
    for (const LocalizationData& row : table) cache[row.key] = &GetText(row, languageCode);
  }
}
