#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

struct LikesReport;

enum class TinyNewsType { Unknown, ReturnShopping, Likes };

/// One line for the room's ticker.
struct TinyNews {
  TinyNewsType newsType{};
  Sprite iconSprite{};
  std::string message{};
  int priority = 0;

  /// Negative when this one comes first.
  int CompareTo(const TinyNews& other) const {
    return (priority < other.priority) - (priority > other.priority);
  }
};

/// The lines that wait for the room to show them: the highest priority first, and of equals the newest.
class TinyNewsManager : public Component {
public:
  void Setup() { _stack.clear(); }
  bool hasStackedNews() const { return !_stack.empty(); }

  /// Makes at most one line of the whole report.
  void AddMultiplePlayerLikeNews(const LikesReport& report);
  void AddLikeNews(std::string_view messageKey, std::string_view playerName, int likes);
  void PushNews(TinyNews news);
  std::vector<TinyNews> PopNews(int count);

private:
  std::vector<TinyNews> _stack;
};
