/*
 * Serves the content that does not belong to a player, straight from the loaded content and its
 * folder. News is the only part that depends on the caller, through the language. A picture takes
 * two steps: one call checks its key and answers with a path, and the download then resolves the
 * key again and reads the bytes.
 */
#include "backend/operations/Title.h"

#include "backend/Protocol.h"
#include "backend/operations/Accounts.h"

#include <fmt/format.h>

#include <fstream>

namespace backend::title {
namespace {

constexpr int MaxNewsCount = 100;

std::filesystem::path RequireFile(const Content& content, const std::string& key) {
  const auto file = content.FindFile(key);
  if (!file) {
    throw ServiceError(ErrorCode::ContentNotFound, "No file has that key.");
  }
  return *file;
}

// Works on a copy of the body, because the words put into it differ by language. The body travels
// as text inside the JSON, not as an object.
Json Describe(const NewsItem& item, const std::string& language) {
  Json body = item.body;
  body["content"] = item.content.In(language);
  return {{"newsId", item.id},
          {"title", item.title.In(language)},
          {"timestamp", FormatTime(item.time)},
          {"body", ToText(body)}};
}

}  // namespace

Json ReadTime(const Call& call) {
  return {{"time", FormatTime(call.now)}};
}

Json ReadData(const Call& call) {
  Json data = Json::object();
  for (const std::string& key : call.arguments.NameList("keys")) {
    // Unknown keys are left out instead of failing the call.
    if (call.content.titleData().contains(key)) {
      data[key] = call.content.titleData().at(key);
    }
  }
  return {{"data", std::move(data)}};
}

Json ReadNews(const Call& call) {
  const auto count = static_cast<std::size_t>(call.arguments.Int("count", 1, MaxNewsCount));
  const std::string language = accounts::Language(call);
  Json news = Json::array();
  for (const NewsItem& item : call.content.news()) {
    // News dated ahead stays hidden until its time. The list is sorted newest first, so the first
    // ones that pass are the latest.
    if (item.time <= call.now && news.size() < count) {
      news.push_back(Describe(item, language));
    }
  }
  return {{"news", std::move(news)}};
}

Json ReadContentUrl(const Call& call) {
  const std::string key = call.arguments.Name("key");
  // Called only for its error, so that a missing file is reported before a path is handed out.
  RequireFile(call.content, key);
  return {{"url", fmt::format("{}{}{}", PathPrefix, FilesOperation, key)}};
}

std::string Download(const Content& content, const std::string& key) {
  // Binary mode keeps the bytes of pictures unchanged on Windows.
  std::ifstream file(RequireFile(content, key), std::ios::binary);
  if (!file) {
    throw std::runtime_error("content: cannot read " + key);
  }
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace backend::title
