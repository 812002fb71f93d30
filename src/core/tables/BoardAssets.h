#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

/// What the board game takes from the content by name rather than from a table, so that the content check
/// can ask for it too.
namespace BoardAssets {

/// The board's help is this news article.
inline constexpr std::string_view HelpNewsKey = "board_game_rules";
inline constexpr int DieFaces = 6;

/// The picture of a die's face, 1 to 6.
inline std::string DieFace(int value) {
  return fmt::format("board/die_{}", value);
}

}  // namespace BoardAssets
