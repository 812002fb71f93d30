#pragma once

#include "backend/Arguments.h"
#include "backend/Time.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace backend {

/// A text in several languages. English is always there, and stands in for a missing one.
struct Translations {
  std::map<std::string, std::string> byLanguage;

  const std::string& In(const std::string& language) const;
};

/// One announcement. It stays hidden until its time has come.
struct NewsItem {
  std::string id;
  UnixTime time = 0;
  Translations title;
  Translations content;
  Json body;  ///< Whatever else the game reads: the key, pictures, links, gifts.
};

/// Something a player can hold in the inventory.
struct CatalogItem {
  std::string itemId;
  std::string itemClass;
  Translations displayName;
  std::optional<std::string> customData;
  std::map<std::string, int> currency;  ///< Credited when the item is opened.
};

/// What the operator authors: title data, news, the catalogue and downloadable files.
class Content {
public:
  /// Throws, naming the file, when something in the folder is missing or malformed.
  explicit Content(std::filesystem::path folder);

  /// Picks up edited files. Throws once for a bad edit, and keeps serving what it had.
  void Refresh();
  /// Whether no file was edited since the last Refresh; reads none of them.
  bool IsCurrent() const;

  const std::map<std::string, std::string>& titleData() const { return _titleData; }
  /// Newest first.
  const std::vector<NewsItem>& news() const { return _news; }
  const std::vector<CatalogItem>& catalog() const { return _catalog; }
  const CatalogItem* FindItem(const std::string& itemId) const;
  /// The file behind a content key; never one outside the "files" folder.
  std::optional<std::filesystem::path> FindFile(const std::string& key) const;

private:
  static constexpr const char* Files[] = {"title.json", "news.json", "catalog.json"};

  template <typename Value>
  void Reload(const std::string& name, Value& value, Value (*parse)(const Json&));

  std::filesystem::path _folder;
  std::map<std::string, std::filesystem::file_time_type> _editTimes;
  std::map<std::string, std::string> _titleData;
  std::vector<NewsItem> _news;
  std::vector<CatalogItem> _catalog;
};

}  // namespace backend
