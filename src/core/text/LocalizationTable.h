#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/tables/Table.h"

/// One text in all four languages.
struct LocalizationData {
  std::string key, en, ja, ko, zh_cn;
  VORLAPET_FIELDS(key, en, ja, ko, zh_cn)
};

/// One file of texts.
using LocalizationTable = Table<LocalizationData>;

/// A language that the game speaks, and its column in the text files.
struct LanguageColumn {
  std::string_view code;
  std::string LocalizationData::* text;
};

inline constexpr std::array<LanguageColumn, 4> LanguageColumns = {{{"en", &LocalizationData::en},
                                                                   {"ja", &LocalizationData::ja},
                                                                   {"ko", &LocalizationData::ko},
                                                                   {"zh-cn", &LocalizationData::zh_cn}}};
