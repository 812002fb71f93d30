// Feeds arbitrary bytes to the readers of what the service tells every player: the title data (the
// maintenance notice, the newest version and the four schedules) and the news with their gifts. An operator's
// slip, or a server that is not ours, must never stop the game. To run it for ten minutes:
//
//   tools/fuzz.sh TitleNews 600
//
// The first byte chooses the reader, so that the fuzzer reaches each one directly; the rest is its text.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "backend/Service.h"
#include "core/tables/Schedule.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "flow/boot/TitleData.h"
#include "online/server/ServerManager.h"
#include "support/LateGameSave.h"

namespace {

/// As the game reads an answer: JSON into the answer's fields, or nothing.
template <class Answer>
std::optional<Answer> Decode(std::string_view text) try {
  return Json::parse(text).get<Answer>();
} catch (const std::exception&) {
  return std::nullopt;
}

void ReadTitle(const platform::DataAnswer& title) {
  for (const char* language : {"en", "ja", "zh-cn"}) (void)TitleStatus::Read(title, language);
  const auto value = [&](const char* key) { return title.Find(key).value_or(""); };
  Table<EventHoldInfo> events;
  Table<FortuneHoldInfo> fortunes;
  ShopHoldInfoTable shops;
  DailyBonusHoldInfoTable bonuses;
  ReadSchedule(value("eventHoldInfo"), events);
  ReadSchedule(value("fortuneHoldInfo"), fortunes);
  ReadSchedule(value("shopHoldInfo"), shops);
  ReadSchedule(value("dailyBonusHoldInfo"), bonuses);
}

/// As the game reads a news: a body that does not parse is logged and passed over.
void ReadNews(const platform::NewsItem& item) {
  try {
    (void)ServerManager::ParseQorvNewsJson(item.body, item);
  } catch (const std::exception&) {
  }
}

constexpr std::array TitleKeys = {"maintenance",     "version",      "eventHoldInfo",
                                  "fortuneHoldInfo", "shopHoldInfo", "dailyBonusHoldInfo"};

/// The shipped title data and news, as our own service sends them, teach the fuzzer every key.
void Seed(const std::filesystem::path& corpus) {
  const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::filesystem::create_directories(corpus);
  backend::Service service(
      {.database = corpus / "service.db", .contentFolder = bin.parent_path() / "content/backend"});
  const auto ask = [&](const std::string& operation, const Json& body) {
    return service.Handle({operation, "", body.dump()}).body;
  };
  const std::string token =
      Json::parse(ask("login", {{"customId", "seed"}, {"createAccount", true}}))["token"];
  const auto call = [&](const std::string& operation, const Json& body) {
    return service.Handle({operation, token, body.dump()}).body;
  };
  int count = 0;
  const auto add = [&](std::size_t choice, const std::string& text) {
    std::ofstream(corpus / fmt::format("seed-{}", count++), std::ios::binary)
        << static_cast<char>(choice) << text;
  };
  const std::string title = call("title/data", {{"keys", TitleKeys}});
  add(TitleKeys.size(), title);
  if (const auto data = Decode<platform::DataAnswer>(title))
    for (std::size_t key = 0; key < TitleKeys.size(); ++key)
      add(key, data->Find(TitleKeys[key]).value_or(""));
  const std::string news = call("title/news", {{"count", 10}});
  add(TitleKeys.size() + 2, news);
  if (const auto list = Decode<platform::NewsAnswer>(news))
    for (const platform::NewsItem& item : list->news) add(TitleKeys.size() + 1, item.body);
  const Json catalog = Json::parse(call("catalog/read", Json::object()));
  for (const Json& item : catalog["items"])
    if (item.contains("customData") && item["customData"].is_string())
      add(TitleKeys.size() + 3, item["customData"]);
  std::filesystem::remove(corpus / "service.db");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Log::SetConsoleLevel(LogLevel::Fault);
  static SaveTestTables tables;
  if (*argc > 1 && (*argv)[1][0] != '-' && !std::filesystem::is_regular_file((*argv)[1])) Seed((*argv)[1]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const unsigned choice = data[0] % (TitleKeys.size() + 4);
  if (choice < TitleKeys.size()) {
    platform::DataAnswer title;
    title.data[TitleKeys[choice]] = std::string(text);
    ReadTitle(title);
  } else if (choice == TitleKeys.size()) {
    if (const auto title = Decode<platform::DataAnswer>(text)) ReadTitle(*title);
  } else if (choice == TitleKeys.size() + 1) {
    ReadNews({.newsId = "n", .title = "t", .body = std::string(text)});
  } else if (choice == TitleKeys.size() + 2) {
    if (const auto news = Decode<platform::NewsAnswer>(text))
      for (const platform::NewsItem& item : news->news) ReadNews(item);
  } else {
    (void)ServerManager::ParseRewardJson(text);
  }
  return 0;
}
