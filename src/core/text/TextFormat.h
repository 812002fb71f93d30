#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// A value for a placeholder: a number or a text.
struct FormatArg {
  FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArg(std::floating_point auto number) : value(static_cast<double>(number)) {}
  FormatArg(std::string text) : value(std::move(text)) {}
  FormatArg(std::string_view text) : value(std::string(text)) {}
  FormatArg(const char* text) : value(std::string(text)) {}

  std::variant<int64_t, double, std::string> value;
};

/// Fills an ICU message pattern: `{0}`, `{0,number,#,##0}`, `{0,plural,one{# day} other{# days}}`.
/// Apostrophes are plain characters. A bad pattern is logged as a fault and comes back unfilled.
std::string FormatText(std::string_view pattern, std::span<const FormatArg> args);

/// The argument numbers that a pattern uses; none when it is not a valid pattern.
std::optional<std::set<int>> FindPlaceholders(std::string_view pattern);
