#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text/LocalizationTable.h"
#include "core/text/TextFormat.h"
#include "core/types/Newest.h"
#include "engine/draw/Sprite.h"

/// Every text that the player sees, by key, in the current language. There is no fallback language.
/// Game code mostly uses the short forms in core/text/Localize.h.
class LocalizationManager : public Newest<LocalizationManager> {
public:
  /// Where several rows share a key, the last one wins.
  explicit LocalizationManager(std::vector<LocalizationTable> tables = {}) : _tables(std::move(tables)) {}

  /// The newest manager. When there is none, loads the game's texts; throws ContentError if they are broken.
  static LocalizationManager& Instance();

  /// "ja", "en", "ko" or "zh-cn".
  void SetLanguage(std::string_view languageCode);
  const std::string& usingLangCode() const { return _usingLanguage; }

  bool ContainsKey(std::string_view key) const { return TryGetValue(key) != nullptr; }
  /// Null when the key is missing.
  const std::string* TryGetValue(std::string_view key) const;
  /// A missing key is logged as a fault and throws std::out_of_range.
  const std::string& Get(std::string_view key) const;
  std::string Get(std::string_view key, std::string_view defaultVal) const;

  template <class... Args>
  std::string Format(std::string_view key, const Args&... args) const {
    return FormatText(Get(key), std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
  }

  /// The picture that the key's text names, or the default when there is none.
  Sprite GetSprite(std::string_view key, const Sprite& defaultSprite = {}) const;
  static Sprite LoadSprite(std::string_view name);

  const std::vector<LocalizationTable>& GetAllTables() const { return _tables; }
  /// An unknown language is logged and gives the empty text.
  static const std::string& GetText(const LocalizationData& row, std::string_view languageCode);

private:
  void Check() const;
  void MakeCache(std::string_view languageCode) const;

  const std::vector<LocalizationTable> _tables;
  std::string _usingLanguage = "ja";
  /// Points into `_tables`.
  mutable std::optional<std::unordered_map<std::string_view, const std::string*>> _cachedData;
};
