/*
 * Reads JSON whose values may come as text or as their own type: the converters go through AsText,
 * so 12 and "12" read alike, and give nothing when the value does not fit.
 */
#include "online/server/LooseJson.h"

#include <charconv>

namespace LooseJson {
namespace {

/// Copying and printing recurse, so depth from outside is bounded.
constexpr int MaxDepth = 32;

}  // namespace

// Bad syntax and too much depth both give a discarded value, without an exception. The flag is
// needed because a refusal by the callback drops only that element, not the whole document.
Json Parse(std::string_view text) {
  bool isTooDeep = false;
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    return !(isTooDeep |= depth > MaxDepth);
  };
  Json json = Json::parse(text, watchDepth, false);
  return isTooDeep ? Json(Json::value_t::discarded) : json;
}

std::string AsText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<bool> AsBool(const Json& value) {
  std::string text = AsText(value);
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a", "1.5", an empty
// text and an overflow give nothing.
std::optional<int> AsInt(const Json& value) {
  const std::string text = AsText(value);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<std::vector<std::string>> AsTextList(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<std::string> texts;
  std::ranges::transform(value, std::back_inserter(texts), AsText);
  return texts;
}

}  // namespace LooseJson
