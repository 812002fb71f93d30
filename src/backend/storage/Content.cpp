/*
 * Loads the operator's title data, news and catalogue from JSON files in one folder, and finds the
 * other files that clients may fetch. Each list has its own parser, which checks the data and
 * throws on a fault. A refresh compares edit times and parses only the files that changed, and a
 * list is replaced only once its new version has parsed in full. Pointers and references into a
 * list therefore end with its next reload.
 */
#include "backend/storage/Content.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace backend {
namespace {

namespace fs = std::filesystem;

constexpr const char* FallbackLanguage = "en";

/// The game cannot start while one of these is blank.
constexpr const char* RequiredTitleKeys[] = {"version",           "maintenance",     "sheetVersionInfo",
                                             "eventHoldInfo",     "fortuneHoldInfo", "shopHoldInfo",
                                             "dailyBonusHoldInfo"};

/// Operators write structured values as plain JSON; the game receives them as text.
std::string AsText(const Json& value) {
  // Null becomes an empty text and not "null", so a required key set to null counts as blank.
  if (value.is_null()) {
    return "";
  }
  return value.is_string() ? value.get<std::string>() : ToText(value);
}

Translations ParseTranslations(const Json& json) {
  // A plain string is taken as the English text: "Hat" becomes {"en": "Hat"}.
  if (json.is_string()) {
    return {{{FallbackLanguage, json.get<std::string>()}}};
  }
  // Translations::In relies on this entry for every language that is absent.
  if (!json.contains(FallbackLanguage)) {
    throw std::runtime_error("a translated text lacks \"en\"");
  }
  return {json.get<std::map<std::string, std::string>>()};
}

std::map<std::string, std::string> ParseTitleData(const Json& json) {
  std::map<std::string, std::string> data;
  for (const auto& member : json.items()) {
    data[member.key()] = AsText(member.value());
  }
  for (const std::string key : RequiredTitleKeys) {
    // Indexing adds an empty text for a missing key, so one test covers both missing and blank.
    if (data[key].find_first_not_of(" \t\r\n") == std::string::npos) {
      throw std::runtime_error("\"" + key + "\" is missing or blank");
    }
  }
  return data;
}

NewsItem ParseNewsItem(const Json& json) {
  const auto time = ParseTime(json.at("timestamp"));
  if (!time) {
    throw std::runtime_error("a timestamp is not of the form 2026-03-05T19:08:00Z");
  }
  Json body = json.value("body", Json::object());
  // Does not replace a "key" that the body already has.
  body.emplace("key", json.at("id"));
  return {json.at("id"), *time, ParseTranslations(json.at("title")), ParseTranslations(json.at("content")),
          body};
}

std::vector<NewsItem> ParseNews(const Json& json) {
  std::vector<NewsItem> news;
  // Asking for the array by reference throws for any other JSON type.
  std::ranges::transform(json.get_ref<const Json::array_t&>(), std::back_inserter(news), ParseNewsItem);
  // Newest first, and for equal times the greater id first. ReadNews depends on this order when it
  // cuts the list.
  std::ranges::sort(news, std::greater(), [](const NewsItem& item) { return std::tie(item.time, item.id); });
  return news;
}

std::vector<CatalogItem> ParseCatalog(const Json& json) {
  std::vector<CatalogItem> catalog;
  for (const Json& item : json.get_ref<const Json::array_t&>()) {
    // Without "customData" there is no value at all, while a null one becomes an empty text.
    catalog.push_back({item.at("itemId"), item.at("itemClass"), ParseTranslations(item.at("displayName")),
                       item.contains("customData") ? std::optional(AsText(item["customData"])) : std::nullopt,
                       item.value("currency", std::map<std::string, int>())});
  }
  return catalog;
}

/// Plain names joined by "/": no way up, no way from the root, nothing hidden.
bool IsSafeKey(const std::string& key) {
  constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./";
  // "news/a.jpg" passes; "../a" fails on its first character and "a/../b" on "/.". A backslash or
  // colon is not among the allowed characters.
  return !key.empty() && key.find_first_not_of(Allowed) == std::string::npos && key.front() != '/' &&
         key.front() != '.' && key.find("/.") == std::string::npos;
}

}  // namespace

// The reference points into this object and must not outlive it.
const std::string& Translations::In(const std::string& language) const {
  return byLanguage.at(byLanguage.contains(language) ? language : FallbackLanguage);
}

// Throws if one of the files is missing or faulty, so a finished object has all three lists.
Content::Content(fs::path folder) : _folder(std::move(folder)) {
  Refresh();
}

// The first file that fails ends the refresh, and those after it wait for the next one.
void Content::Refresh() {
  Reload(Files[0], _titleData, ParseTitleData);
  Reload(Files[1], _news, ParseNews);
  Reload(Files[2], _catalog, ParseCatalog);
}

bool Content::IsCurrent() const {
  return std::ranges::all_of(Files, [this](const char* name) {
    std::error_code missing;
    // A missing file yields the lowest time value, the same that Reload notes, so it counts as a
    // change only once.
    const auto editTime = fs::last_write_time(_folder / name, missing);
    const auto known = _editTimes.find(name);
    return known != _editTimes.end() && known->second == editTime;
  });
}

template <typename Value>
void Content::Reload(const std::string& name, Value& value, Value (*parse)(const Json&)) {
  const fs::path file = _folder / name;
  std::error_code missing;
  const auto editTime = fs::last_write_time(file, missing);
  if (_editTimes.contains(name) && _editTimes[name] == editTime) {
    return;
  }
  // Noted before parsing, so a faulty file is reported once and not parsed again until it is
  // edited. Meanwhile the old value stays in use.
  _editTimes[name] = editTime;
  if (missing) {
    throw std::runtime_error(file.string() + ": " + missing.message());
  }
  try {
    // The assignment happens only after parsing has succeeded.
    value = parse(Json::parse(std::ifstream(file)));
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

const CatalogItem* Content::FindItem(const std::string& itemId) const {
  // If an id appears twice, the first entry wins.
  const auto item = std::ranges::find(_catalog, itemId, &CatalogItem::itemId);
  return item != _catalog.end() ? &*item : nullptr;
}

std::optional<fs::path> Content::FindFile(const std::string& key) const {
  if (!IsSafeKey(key)) {
    return std::nullopt;
  }
  // A picture without words is stored once, as "default.jpg", for every language.
  const fs::path exact = _folder / "files" / key;
  // The exact file wins; otherwise "news/en.jpg" falls back to "news/default.jpg", in the same
  // folder and with the same extension.
  for (const fs::path& file : {exact, exact.parent_path() / ("default" + exact.extension().string())}) {
    // A path that cannot be examined counts as absent.
    if (std::error_code ignored; fs::is_regular_file(file, ignored)) {
      return file;
    }
  }
  return std::nullopt;
}

}  // namespace backend
