#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

/// What a script can see of the screen. A target is a node's name (in "a/b", b somewhere below a), a
/// "visible text" or part of one, or x,y in pixels from the top left.
namespace Stage {

/// Where a target is, and why a touch there would not reach it.
struct Spot {
  Handle<Node> node;
  Vec2 point{0};
  std::string obstacle;

  bool isReachable() const { return obstacle.empty(); }
};

/// Of several matches, one that can be reached. None when nothing visible matches.
std::optional<Spot> Locate(const std::string& target);
Spot Locate(Node& node);
/// Scrolls the list that holds the target, if any, until it shows.
void Reveal(const std::string& target);

/// Every widget and room object that a touch would reach now.
std::vector<Spot> Touchable();
std::optional<Spot> AnyTouchable();
std::vector<std::string> VisibleTexts();
/// Visible texts that do not fit their boxes.
std::vector<std::string> OverflowingTexts();

}  // namespace Stage
