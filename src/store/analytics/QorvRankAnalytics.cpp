/*
 * Sends one general rank event, plus a named event for each milestone within the range of ranks
 * given to Report. CheckRankUp covers the ranks from 1 once, and OnRankUp covers just the new
 * rank.
 */
#include "store/analytics/QorvRankAnalytics.h"

#include "core/save/QorvPrefs.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "flow/Mgr.h"
#include "platform/Analytics.h"

namespace {

// Also the key of the sent mark in QorvPrefs: a new name would make CheckRankUp report again.
constexpr const char* RankUpEvent = "rank_up";
constexpr int Milestones[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};

/// The rank, and each milestone from `firstNewRank` up to it.
void Report(int firstNewRank, int rank) {
  auto& analytics = platform::Get<platform::EventAnalytics>();
  analytics.LogEvent(RankUpEvent, {{"rank", rank}});
  for (const int milestone : Milestones) {
    // A first start at rank 12 sends milestones 1 to 10; a later rise to 15 sends only 15.
    if (milestone < firstNewRank || milestone > rank) continue;
    // Padded to two digits: 7 gives "rank_up_count_07", 100 stays "rank_up_count_100".
    const std::string name = fmt::format("rank_up_count_{:02}", milestone);
    Log::Info("次のイベントも発行します：{}", name);
    analytics.LogEvent(name, {});
  }
}

}  // namespace

void QorvRankAnalytics::CheckRankUp() {
  if (QorvPrefs::TryGetInfoOnWhetherEventWasSent(RankUpEvent).value_or(false)) return;
  Log::Info("First start with rank analytics: recording the current rank.");
  Report(1, Mgr::Save().play().rankData.qorvRank);
  QorvPrefs::SetInfoOnWhetherEventWasSent(RankUpEvent, true);
}

void QorvRankAnalytics::OnRankUp(const PlayData& play) {
  Log::Info("Reporting a rank-up.");
  Report(play.rankData.qorvRank, play.rankData.qorvRank);
}
