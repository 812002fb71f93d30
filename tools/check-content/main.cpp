#include "SourceScan.h"
#include "backend/storage/Content.h"
#include "core/content/Content.h"
#include "core/content/checks/Checks.h"
#include "engine/files/Paths.h"

namespace {

constexpr std::string_view Usage = R"(Usage: vorlapet-check-content [DIR]
Checks a content folder, by default the game's own, and prints each problem as file:line: reason.
When src/ lies beside the folder, also checks the texts, pictures and sounds that the code names.
)";

void CheckService(const Path& folder, const DefineManager& defines, ContentReport& report) {
  try {
    const backend::Content served(folder / "backend");
    FortuneHoldInfoTable schedule;
    const auto fortunes = served.titleData().find("fortuneHoldInfo");
    report.Require(fortunes != served.titleData().end() && ReadSchedule(fortunes->second, schedule),
                   {"backend/title.json"}, "needs a fortuneHoldInfo array");
    CheckFortuneSchedule(defines.fortune, schedule, report);
  } catch (const std::exception& error) {
    report.Add({"backend"}, "{}", error.what());
  }
}

ContentReport Check(const Path& folder) {
  ContentReport report;
  const Content content(folder, report);
  if (!content.isReadable) return report;
  CheckService(folder, content.defines, report);
  report.Require(AreFontsInstalled(), {"texts"},
                 "cannot be checked without the fonts that packages.txt names");
  if (const Path sources = folder.parent_path() / "src"; is_directory(sources))
    CheckSources(sources, Assets(folder), content.texts, report);
  return report;
}

}  // namespace

int main(int argc, char** argv) {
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
