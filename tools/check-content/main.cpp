/*
 * Checks a content folder and prints its problems, or writes the stored neighbourhood anew. A
 * check loads the content first, and goes on only if it is readable, since the later steps look
 * things up in its tables. Each step adds its findings to one shared report, and the steps that
 * read JSON turn an exception into a line of that report, so that one broken file does not keep
 * the others from being checked. The exit code is 0 for no problems, 1 for problems found and 2
 * for a wrong call.
 */
#include "SourceScan.h"
#include "backend/storage/Content.h"
#include "core/content/Content.h"
#include "core/content/Neighbourhood.h"
#include "core/content/checks/Checks.h"
#include "core/save/MsgPackSerializer.h"
#include "core/save/data/CharaData.h"
#include "core/save/data/LayoutData.h"
#include "core/tables/BoardAssets.h"

#include <fstream>
#include <set>
#include "core/tables/Schedule.h"
#include "engine/base/Json.h"
#include "engine/files/Paths.h"

namespace {

constexpr std::string_view Usage = R"(Usage: vorlapet-check-content [DIR]
       vorlapet-check-content --neighbourhood [DIR]
Checks a content folder, by default the game's own, and prints each problem as file:line: reason.
When src/ lies beside the folder, also checks the texts, pictures and sounds that the code names.
With --neighbourhood, makes backend/neighbourhood.json again from its recipe and the tables.
)";

constexpr const char* RecipeFile = "backend/neighbourhood-recipe.json";
constexpr const char* NeighbourhoodFile = "backend/neighbourhood.json";

// A file that is absent or is no JSON makes `parse` throw, which the checks below turn into one
// line of the report.
Json ReadJson(const Path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

// Both the writer and CheckNeighbourhood go through here, so the stored file is compared with what
// the same steps make.
Json MakeNeighbourhood(const Path& folder, const Content& content) {
  return Neighbourhood::Make(content.defines, ReadJson(folder / RecipeFile));
}

/// Every news shows its pictures in each language, and gives only rewards that exist.
void CheckNews(const Path& folder, const DefineManager& defines, ContentReport& report) try {
  // An exception, such as from a news without an id or a body, ends the whole check: what was
  // reported before it stays, and the news after it are not looked at.
  const Json news = ReadJson(folder / "backend/news.json");
  for (const Json& item : news) {
    const std::string id = item.at("id").get<std::string>();
    const Json& body = item.at("body");
    for (const Json& key : body.value("imageKeys", Json::array())) {
      const Path pictures = folder / "backend/files" / key.get<std::string>();
      // One `default.jpg` in the picture's folder serves all languages. Without it, each of the
      // four needs its own file, such as `en.jpg`, and each one that is absent is reported by
      // itself.
      const bool isForAll = exists(pictures / "default.jpg");
      for (const char* language : {"en", "ja", "ko", "zh-cn"}) {
        report.Require(isForAll || exists(pictures / (std::string(language) + ".jpg")), {"backend/news.json"},
                       "{}: the picture {} has no copy for {}", id, key.get<std::string>(), language);
      }
    }
    const Json gifts = body.value("gift", Json::array());
    // A gift may be written as a single object or as an array of them; a single one is wrapped so
    // that the loop handles both.
    for (const Json& gift : gifts.is_array() ? gifts : Json::array({gifts})) {
      const auto type = ParseEnum<RewardType>(gift.value("rewardType", ""));
      // The type is tested first, because `*type` may be read only when the name was a known one.
      report.Require(type && defines.rewardTable.Find(
                                 *type, JsonValue<int>(gift.value("rewardId", Json(-1)))) != nullptr,
                     {"backend/news.json"}, "{}: a gift is no reward of the game", id);
    }
    for (const Json& link : body.value("links", Json::array())) {
      const std::string url = link.get<std::string>();
      // An empty link is allowed, and counts as leading nowhere.
      report.Require(url.empty() || url.starts_with("https://") || url.starts_with("http://"),
                     {"backend/news.json"}, "{}: a link leads to a web page or nowhere", id);
    }
  }
} catch (const std::exception& error) {
  report.Add({"backend/news.json"}, "{}", error.what());
}

/// Each scheduled event announces itself with a news of its own, which its start opens.
void CheckEventNews(const Path& folder, const std::vector<EventHoldInfo>& events, ContentReport& report) try {
  const Json news = ReadJson(folder / "backend/news.json");
  const auto hasNews = [&](const std::function<bool(const Json&)>& matches) {
    for (const Json& item : news) {
      if (matches(item)) return true;
    }
    return false;
  };
  // Needs a body in each news, but not a type: a news without one is simply no Event.
  const auto isEvent = [](const Json& item) { return item.at("body").value("type", "") == "Event"; };
  for (const Json& item : news) {
    // This loop looks from the news to the events, and the one below from the schedule to the
    // news. A news that names an event outside the schedule passes both.
    if (isEvent(item))
      report.Require(item.at("body").contains("eventId"), {"backend/news.json"},
                     "{}: an Event news names its event", item.at("id").get<std::string>());
  }
  std::set<int> checked;
  for (const EventHoldInfo& event : events) {
    // An event may be scheduled more than once but needs one news: for the ids 3, 3 and 5,
    // `insert` refuses the second 3, and two checks are made.
    if (!checked.insert(event.eventId).second) continue;
    report.Require(hasNews([&](const Json& item) {
                     return isEvent(item) &&
                            JsonValue<int>(item.at("body").value("eventId", Json(-1))) == event.eventId;
                   }),
                   {"backend/news.json"}, "needs an Event news for the scheduled event {}", event.eventId);
  }
} catch (const std::exception& error) {
  report.Add({"backend/news.json"}, "{}", error.what());
}

/// What the board game finds by name: its help among the news, and a picture for each face of its die.
void CheckBoardContent(const Path& folder, ContentReport& report) try {
  const Json news = ReadJson(folder / "backend/news.json");
  const bool hasHelp = std::ranges::any_of(
      news, [](const Json& item) { return item.value("id", "") == BoardAssets::HelpNewsKey; });
  report.Require(hasHelp, {"backend/news.json"}, "needs the board game's help, {}", BoardAssets::HelpNewsKey);
  const Assets assets(folder);
  // Faces are numbered from 1, so the last one is DieFaces itself.
  for (int face = 1; face <= BoardAssets::DieFaces; ++face)
    report.Require(assets.HasPicture(BoardAssets::DieFace(face)), {"art"}, "needs the die's face {}",
                   BoardAssets::DieFace(face));
} catch (const std::exception& error) {
  report.Add({"backend/news.json"}, "{}", error.what());
}

/// Each neighbour's room is what the game's own loader reads, and is no older than the tables.
void CheckNeighbourhood(const Path& folder, const Content& content, ContentReport& report) try {
  const Json stored = ReadJson(folder / NeighbourhoodFile);
  // Compares the whole document, so any change to the recipe, or to a table that shapes the
  // result, calls for writing the file again. This works only as long as Neighbourhood::Make gives
  // the same result for the same input.
  report.Require(stored == MakeNeighbourhood(folder, content), {NeighbourhoodFile},
                 "is not what the recipe and the tables make: run vorlapet-check-content --neighbourhood");
  report.Require(stored.at("players").size() >= 500, {NeighbourhoodFile}, "needs at least 500 neighbours");
  for (const Json& player : stored.at("players")) {
    const Json& data = player.at("data");
    // Decoding is a test in itself, which is why the room news is decoded and then dropped. An
    // exception from any of the three goes to the handler at the end, and the players after this
    // one are not checked.
    auto chara = MsgPackSerializer::FromBase64<CharaData>(data.at("chara").get<std::string>());
    auto layout = MsgPackSerializer::FromBase64<LayoutData>(data.at("layout").get<std::string>());
    (void)MsgPackSerializer::FromBase64<RoomNewsData>(data.at("roomNews").get<std::string>());
    for (const auto& record : chara.allCharacters()) {
      report.Require(content.defines.charaTable.ContainsKey(record->currentCharacterKey()),
                     {NeighbourhoodFile}, "{} keeps an unknown character {}",
                     player.at("playerId").get<std::string>(), record->currentCharacterKey());
    }
    for (const LayoutInfo& piece : layout.infos) {
      report.Require(content.defines.furniture.FindFurnitureTemplate(piece.furnitureId()) != nullptr,
                     {NeighbourhoodFile}, "{} has unknown furniture {}",
                     player.at("playerId").get<std::string>(), piece.furnitureId());
    }
  }
} catch (const std::exception& error) {
  report.Add({NeighbourhoodFile}, "{}", error.what());
}

// Refuses only the letters a to z, so digits and signs may appear: `AB-12` passes, while `Ab-12`
// and an empty code do not.
bool IsUpperCase(std::string_view code) {
  return !code.empty() &&
         std::ranges::none_of(code, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

/// What visits, profiles, news and codes count on.
void CheckFriendContent(const Path& folder, const Content& content, ContentReport& report) {
  const DefineManager& defines = content.defines;
  for (const char* key : {"02_LD", "02_M", "02_YC"}) {
    // The string_view looks the character up by its key; `Get(0)` below goes by its number.
    report.Require(defines.charaTable.Get(std::string_view(key)) != nullptr, PlaceOf(defines.charaTable),
                   "needs the character {}", key);
  }
  report.Require(defines.charaTable.Get(0) != nullptr, PlaceOf(defines.charaTable),
                 "needs a character of catalogue number 0, which stands for a room without news");
  for (const auto& row : defines.charaTable) {
    // Both ends of the range are allowed. A higher number needs a larger MaxCharaNumber, and with
    // it room for that number in LastCharaNews.
    report.Require(row.info.number >= 0 && row.info.number <= LastCharaNews::MaxCharaNumber,
                   PlaceOf(defines.charaTable, row), "the number of {} does not fit into a room's news",
                   row.info.key);
    // A portrait belongs to a character when both use the same sprite; there is no id that links
    // the two tables.
    const bool hasIcon = std::ranges::any_of(defines.profileIconTable, [&](const ProfileIconInfo& icon) {
      return icon.iconSprite == row.info.basicSprite;
    });
    report.Require(hasIcon, PlaceOf(defines.profileIconTable), "needs a portrait of {}", row.info.key);
  }
  for (const auto& news : defines.lastcharaNewsTable) {
    // The message has the limit written out, so a change of MaxId needs a change of the text as
    // well.
    report.Require(news.charaNewsId >= 0 && news.charaNewsId <= LastCharaNews::MaxId,
                   PlaceOf(defines.lastcharaNewsTable, news), "news ids run from 0 to 999");
    report.Require(content.texts.ContainsKey(news.newsKey()), PlaceOf(defines.lastcharaNewsTable, news),
                   "needs the text {}", news.newsKey());
  }
  // Each level from 0 to MaxFavoriteList - 1 needs its own row, so raising the constant calls for
  // new rows in the shop.
  for (int level = 0; level < ShopData::MaxFavoriteList; ++level) {
    report.Require(defines.shopItemTable.Find(ShopItemType::FavoriteList, level) != nullptr,
                   PlaceOf(defines.shopItemTable), "needs a longer friend list at level {}", level);
  }
  // Three grades and five periods make 15 cases, each of which needs a line. One line can serve
  // several of them, because its grades and periods are sets of flags.
  for (const auto grade : {FriendShipType::Stranger, FriendShipType::Acquaintance, FriendShipType::Friend}) {
    for (const auto period : {PeriodType::Morning, PeriodType::Afternoon, PeriodType::Evening,
                              PeriodType::Night, PeriodType::MidNight}) {
      const bool hasLine = defines.otherPlayerSerifTable.Exists([&](const SerifBase& line) {
        return line.contextType == ContextType::WelcomeOtherPlayer && HasAll(line.friendShip, grade) &&
               HasAll(line.periodOfTime, period);
      });
      report.Require(hasLine, PlaceOf(defines.otherPlayerSerifTable), "needs a welcome for a {} at {}", grade,
                     period);
    }
  }
  for (const auto& word : defines.ngWordTable) {
    report.Require(!word.word.empty(), PlaceOf(defines.ngWordTable, word), "a banned word may not be empty");
  }
  for (const auto& code : defines.rewardCodeTable) {
    report.Require(IsUpperCase(code.code), PlaceOf(defines.rewardCodeTable, code), "a code is in upper case");
    // Type and id must match together: an id that exists only under another type is reported.
    report.Require(defines.rewardTable.Find(code.rewardType, code.rewardId) != nullptr,
                   PlaceOf(defines.rewardCodeTable, code), "grants {} {}, which has no reward row",
                   code.rewardType, code.rewardId);
    report.Require(content.texts.ContainsKey(code.contentKey), PlaceOf(defines.rewardCodeTable, code),
                   "needs the text {}", code.contentKey);
  }
  for (const auto type : {RewardCodeType::PreOrder, RewardCodeType::ZurArodado7}) {
    report.Require(defines.rewardCodeTable.Exists([&](const RewardCode& code) { return code.type == type; }),
                   PlaceOf(defines.rewardCodeTable), "needs a code of the kind {}", type);
  }
  const Assets assets(folder);
  for (const char* sound :
       {"effect/cheerBig", "effect/switch1", "effect/notification", "effect/tap1", "effect/tap2"})
    report.Require(assets.HasSound(sound), {"sound"}, "needs the sound {}", sound);
  CheckNews(folder, defines, report);
}

// Checks the schedules that the service hands out. They are read through the service's own loader,
// and a failure there leaves one line for the whole folder and skips the schedules not yet
// reached.
void CheckService(const Path& folder, const DefineManager& defines, ContentReport& report) {
  try {
    const backend::Content served(folder / "backend");
    FortuneHoldInfoTable schedule;
    const auto fortunes = served.titleData().find("fortuneHoldInfo");
    // The condition also fills `schedule`, and `&&` keeps an end iterator from being read. Without
    // the entry the table stays empty, and the check after it still runs. The sales and the events
    // below are handled in the same way.
    report.Require(fortunes != served.titleData().end() && ReadSchedule(fortunes->second, schedule),
                   {"backend/title.json"}, "needs a fortuneHoldInfo array");
    CheckFortuneSchedule(defines.fortune, schedule, report);
    Table<ShopHoldInfo> sales;
    const auto shop = served.titleData().find("shopHoldInfo");
    report.Require(shop != served.titleData().end() && ReadSchedule(shop->second, sales),
                   {"backend/title.json"}, "needs a shopHoldInfo array");
    CheckStoreSchedule(defines, std::vector(sales.begin(), sales.end()), report);
    EventHoldInfoTable events;
    const auto calendar = served.titleData().find("eventHoldInfo");
    report.Require(calendar != served.titleData().end() && ReadSchedule(calendar->second, events),
                   {"backend/title.json"}, "needs an eventHoldInfo array");
    CheckEventSchedule(events.rows, report);
    // Uses the rows just read, so it has to come after ReadSchedule has filled them.
    CheckEventNews(folder, events.rows, report);
  } catch (const std::exception& error) {
    report.Add({"backend"}, "{}", error.what());
  }
}

ContentReport Check(const Path& folder) {
  ContentReport report;
  // Loading writes its own problems into the report, so they are printed even when the content is
  // unreadable and the function returns early.
  const Content content(folder, report);
  if (!content.isReadable) return report;
  CheckService(folder, content.defines, report);
  CheckNeighbourhood(folder, content, report);
  CheckFriendContent(folder, content, report);
  CheckBoardContent(folder, report);
  report.Require(AreFontsInstalled(), {"texts"},
                 "cannot be checked without the fonts that packages.txt names");
  // Sources are optional: a content folder that stands alone is checked without them. The folder
  // must be given without a slash at its end, or `parent_path` would give the folder itself.
  if (const Path sources = folder.parent_path() / "src"; is_directory(sources))
    CheckSources(sources, Assets(folder), content.texts, report);
  return report;
}

}  // namespace

// Stops only when the content is unreadable, and then leaves the stored file alone. Problems that
// still let it be read are not printed here; a normal check shows them.
int WriteNeighbourhood(const Path& folder) {
  ContentReport report;
  const Content content(folder, report);
  if (!content.isReadable) {
    for (const std::string& problem : report.problems()) fmt::print("{}\n", problem);
    return 1;
  }
  // An indent of 0 puts each value on a line of its own without leading spaces, so a change
  // touches few lines.
  std::ofstream(folder / NeighbourhoodFile) << MakeNeighbourhood(folder, content).dump(0) << '\n';
  fmt::print("Wrote {}\n", (folder / NeighbourhoodFile).string());
  return 0;
}

int main(int argc, char** argv) {
  // Takes at most one folder after the option. With more arguments the condition fails, and the
  // call ends at the usage text below.
  if (argc > 1 && std::string_view(argv[1]) == "--neighbourhood" && argc <= 3)
    return WriteNeighbourhood(canonical(argc == 3 ? Path(argv[2]) : Paths::content()));
  const std::string_view argument = argc > 1 ? argv[1] : "";
  if (argc > 2 || argument.starts_with('-')) {
    fmt::print("{}", Usage);
    // Printing the usage is a success only when it was asked for; an unknown option or too many
    // arguments give 2.
    return argument == "--help" || argument == "-h" ? 0 : 2;
  }
  const Path folder = argument.empty() ? Paths::content() : Path(argument);
  if (!is_directory(folder)) {
    fmt::print(stderr, "{} is not a folder\n", folder.string());
    return 2;
  }
  // `canonical` makes the path absolute and drops a slash at its end. Check depends on this to
  // find src/ beside the folder: for `content/` as typed, it would look in `content/src`.
  const ContentReport report = Check(canonical(folder));
  for (const std::string& problem : report.problems()) fmt::print("{}\n", problem);
  fmt::print("{}\n", report.isClean() ? "The content is sound."
                                      : fmt::format("Problems: {}", report.problems().size()));
  return report.isClean() ? 0 : 1;
}
