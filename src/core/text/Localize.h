#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/text/TextFormat.h"
#include "engine/draw/Sprite.h"

/// The key's text in the player's language. A missing key is logged as a fault, which fails a scripted run,
/// and shows as the key itself, so that one run finds them all.
std::string Localize(std::string_view key);

/// The same with its placeholders filled: `Localize("r_coin", 500, total)`.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
  return FormatText(Localize(key), std::array{FormatArg(first), FormatArg(rest)...});
}

/// For a text that may be absent.
std::string LocalizeOr(std::string_view key, std::string_view fallback = "");
bool HasText(std::string_view key);

/// The picture that the key's text names, if any.
Sprite LocalizeSprite(std::string_view key);
