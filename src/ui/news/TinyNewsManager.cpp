/*
 * Turns a report of likes into one line of news and keeps the waiting lines sorted by priority, so
 * that PopNews can take them from the back.
 */
#include "ui/news/TinyNewsManager.h"

#include "core/text/Localize.h"
#include "online/friends/LikesReport.h"

namespace {

constexpr int LikesPriority = 100;

}  // namespace

void TinyNewsManager::AddMultiplePlayerLikeNews(const LikesReport& report) {
  if (!report.isFetched || report.likes.empty()) return;
  // The number of entries picks the wording, not the total: one entry with 5 likes still uses the
  // single form.
  const bool isFromSeveral = report.likes.size() >= 2;
  if (report.hasKnownUser()) {
    AddLikeNews(isFromSeveral ? "tinynews_likes_follow_multi" : "tinynews_likes_follow_single",
                report.knownUserInfo->UserName(), report.totalLikes);
  } else {
    AddLikeNews(isFromSeveral ? "tinynews_likes_other_multi" : "tinynews_likes_other_single", "",
                report.totalLikes);
  }
}

void TinyNewsManager::AddLikeNews(std::string_view messageKey, std::string_view playerName, int likes) {
  PushNews({TinyNewsType::Likes, "icon/like", Localize(messageKey, playerName, likes), LikesPriority});
}

void TinyNewsManager::PushNews(TinyNews news) {
  // Priorities ascend towards the back, and a new line goes behind its equals. With 50 and 100
  // waiting, another 100 lands last and is popped first.
  const auto above = std::ranges::upper_bound(_stack, news.priority, {}, &TinyNews::priority);
  _stack.insert(above, std::move(news));
}

std::vector<TinyNews> TinyNewsManager::PopNews(int count) {
  std::vector<TinyNews> popped;
  for (; count > 0 && !_stack.empty(); --count) {
    popped.push_back(std::move(_stack.back()));
    _stack.pop_back();
  }
  return popped;
}
