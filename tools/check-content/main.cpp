#include "SourceScan.h"
#include "backend/storage/Content.h"
#include "core/content/Content.h"
#include "core/content/Neighbourhood.h"
#include "core/content/checks/Checks.h"
#include "core/save/MsgPackSerializer.h"
#include "core/save/data/CharaData.h"
#include "core/save/data/LayoutData.h"

#include <fstream>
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

Json ReadJson(const Path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

Json MakeNeighbourhood(const Path& folder, const Content& content) {
  return Neighbourhood::Make(content.defines, ReadJson(folder / RecipeFile));
}

/// Each neighbour's room is what the game's own loader reads, and is no older than the tables.
void CheckNeighbourhood(const Path& folder, const Content& content, ContentReport& report) try {
  const Json stored = ReadJson(folder / NeighbourhoodFile);
  report.Require(stored == MakeNeighbourhood(folder, content), {NeighbourhoodFile},
                 "is not what the recipe and the tables make: run vorlapet-check-content --neighbourhood");
  report.Require(stored.at("players").size() >= 500, {NeighbourhoodFile}, "needs at least 500 neighbours");
  for (const Json& player : stored.at("players")) {
    const Json& data = player.at("data");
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

void CheckService(const Path& folder, ContentReport& report) {
  try {
    const backend::Content served(folder / "backend");
  } catch (const std::exception& error) {
    report.Add({"backend"}, "{}", error.what());
  }
}

ContentReport Check(const Path& folder) {
  ContentReport report;
  const Content content(folder, report);
  if (!content.isReadable) return report;
  CheckService(folder, report);
  CheckNeighbourhood(folder, content, report);
  report.Require(AreFontsInstalled(), {"texts"},
                 "cannot be checked without the fonts that packages.txt names");
  if (const Path sources = folder.parent_path() / "src"; is_directory(sources))
    CheckSources(sources, Assets(folder), content.texts, report);
  return report;
}

}  // namespace

int WriteNeighbourhood(const Path& folder) {
  ContentReport report;
  const Content content(folder, report);
  if (!content.isReadable) {
    for (const std::string& problem : report.problems()) fmt::print("{}\n", problem);
    return 1;
  }
  std::ofstream(folder / NeighbourhoodFile) << MakeNeighbourhood(folder, content).dump(0) << '\n';
  fmt::print("Wrote {}\n", (folder / NeighbourhoodFile).string());
  return 0;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--neighbourhood" && argc <= 3)
    return WriteNeighbourhood(canonical(argc == 3 ? Path(argv[2]) : Paths::content()));
  const std::string_view argument = argc > 1 ? argv[1] : "";
  if (argc > 2 || argument.starts_with('-')) {
    fmt::print("{}", Usage);
    return argument == "--help" || argument == "-h" ? 0 : 2;
  }
  const Path folder = argument.empty() ? Paths::content() : Path(argument);
  if (!is_directory(folder)) {
    fmt::print(stderr, "{} is not a folder\n", folder.string());
    return 2;
  }
  const ContentReport report = Check(canonical(folder));
  for (const std::string& problem : report.problems()) fmt::print("{}\n", problem);
  fmt::print("{}\n", report.isClean() ? "The content is sound."
                                      : fmt::format("Problems: {}", report.problems().size()));
  return report.isClean() ? 0 : 1;
}
