/*
 * Keeps scores and achievement progress in a JSON file and shows them in dialogs. OnCreated reads
 * the file into `_records`; both kinds of report then pass through Record, which demands a sign-in
 * and writes the file before it changes the records in memory. The dialogs read only those
 * records, and the achievements come from the fixed table of families.
 */
#include "platform/desktop/LocalGameServices.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/files/Paths.h"
#include "engine/kit/GaugeBar.h"
#include "engine/kit/Kit.h"
#include "engine/routine/Waits.h"
#include "platform/desktop/ActivityLog.h"
#include "platform/desktop/Overlay.h"

namespace platform {
namespace {

using namespace kit;

/// Achievements "<id>_1" and upward, or just "<id>"; each has the text "achievement_" and its id.
struct Family {
  const char* id;
  int count;
  const char* icon;
};

constexpr Family Families[] = {
    {"graduate", 3, "icon/item_graduate"}, {"character", 5, "icon/pals"},   {"vorla", 1, "icon/vorla"},
    {"play", 9, "icon/calendar"},          {"shopping", 10, "icon/errand"}, {"fortune", 5, "icon/fortune"},
    {"fortune_rare", 1, "icon/crown"}};

Path RecordsFile() {
  return Paths::data() / "achievements.json";
}

template <class Value>
Value Lookup(const std::map<std::string, Value>& table, const std::string& id) {
  // An id without a record counts as zero, so a first report of 0 is accepted without being
  // written.
  return table.contains(id) ? table.at(id) : Value();
}

Widget AchievementRow(const std::string& id, const char* icon, double percent) {
  const bool isDone = percent >= 100;
  const Widget gauge = Gauge(isDone ? Theme::Sun : Theme::Mint).Height(44).Edit<GaugeBar>([=](GaugeBar& bar) {
    bar.value = static_cast<float>(percent / 100);
  });
  const Widget words =
      Column({Label(Get<Overlay>().Text("achievement_" + id), 36).Left(), gauge}).Spacing(8).Grow();
  // The cast cuts the fraction off, so 99.9 shows as "99%" and not as a full hundred without its
  // trophy.
  const Widget state =
      isDone ? Icon("icon/trophy", 96) : Note(fmt::format("{}%", static_cast<int>(percent))).Width(96);
  return Row({Icon(icon, 88), words, state}).Padding(20).Backed();
}

}  // namespace

void LocalGameServices::OnCreated() try {
  if (const auto text = FileSystem::Current().Read(RecordsFile()))
    _records = JsonValue<Records>(Json::parse(*text));
} catch (const std::exception& error) {
  Log::Warning("{}: {}", RecordsFile().string(), error.what());
  // The game goes on with empty records. The flag makes Record set the file aside before writing a
  // new one; a missing file does not raise it.
  _isUnreadable = true;
}

void LocalGameServices::SignIn() {
  _isSignedIn = true;
  Get<ActivityLog>().Write("game services", "signed in");
  onAuthChange.Emit({AuthStatus::Authenticated, "local"});
}

Routine<GameServices::Error> LocalGameServices::ReportScore(std::string leaderboardId, int64_t score) {
  return Record(&Records::scores, std::move(leaderboardId), score);
}

Routine<GameServices::Error> LocalGameServices::ReportProgress(std::string achievementId, double percent) {
  // Clamping keeps the stored progress within what the gauge can show: 130 is recorded as 100.
  return Record(&Records::progress, std::move(achievementId), std::clamp(percent, 0.0, 100.0));
}

/// Accepted only once it is in the file: the game never reports a completed achievement twice.
template <class Value>
Routine<GameServices::Error> LocalGameServices::Record(std::map<std::string, Value> Records::* table,
                                                       std::string id, Value value) try {
  co_await NextFrame();
  if (!_isSignedIn) co_return "Not signed in.";
  // Only an improvement is stored. With 60 on record, a report of 40 or 60 succeeds and changes
  // nothing.
  if (value <= Lookup(_records.*table, id)) co_return std::nullopt;
  // The change is made in a copy that becomes `_records` only after the file is written. If the
  // write throws, memory keeps the old value, so the same report made again is tried again rather
  // than taken as already stored.
  Records improved = _records;
  (improved.*table)[id] = value;
  if (_isUnreadable) {
    FileSystem::Current().SetAside(RecordsFile());
    // Cleared only once the file has been set aside; if that throws, the next improvement tries it
    // again.
    _isUnreadable = false;
  }
  FileSystem::Current().Replace(RecordsFile(), Json(improved).dump(2), FileSystem::Flush::No);
  _records = std::move(improved);
  Get<ActivityLog>().Write("game services", fmt::format("{} {:.0f}", id, static_cast<double>(value)));
  co_return std::nullopt;
} catch (const FileError& error) {
  // A file that cannot be written makes the report fail with this text instead of stopping the
  // caller.
  co_return error.what();
}

Routine<> LocalGameServices::ShowLeaderboard() {
  Overlay& overlay = Get<Overlay>();
  // Without a recorded score the dialog shows 0.
  const std::string best = std::to_string(Lookup(_records.scores, "graduate_count"));
  const Widget entry =
      Row({Icon("icon/crown", 112), Label(overlay.Text("leaderboard_graduate_count")).Left().Grow(),
           Label(best, Theme::HugeText).Heavy()});
  return overlay.ShowDialog(
      "leaderboard", "overlay_leaderboard_title",
      Column({entry.Padding(32).Backed(), Note(overlay.Text("overlay_leaderboard_note"))}));
}

Routine<> LocalGameServices::ShowAchievements() {
  Widgets rows;
  for (const auto& [family, count, icon] : Families) {
    for (int step = 1; step <= count; ++step) {
      // {"graduate", 3} gives "graduate_1" to "graduate_3", while {"vorla", 1} gives plain
      // "vorla". Reported ids must match these exactly to appear in the list.
      const std::string id = count == 1 ? family : fmt::format("{}_{}", family, step);
      // The progress is copied into the row, so a report made while the dialog is open shows only
      // when it is opened again.
      rows.push_back(AchievementRow(id, icon, Lookup(_records.progress, id)));
    }
  }
  const Widget list = Scroll("achievementList", Column(rows).Spacing(16).Padding({0, 0, 24, 0})).Height(1150);
  return Get<Overlay>().ShowDialog("achievements", "overlay_achievements_title", list);
}

}  // namespace platform
