#pragma once

#include "engine/base/Json.h"

/// Readers for JSON that an operator typed by hand, where 5 may be "5" and true may be "True".
namespace LooseJson {

/// For a text that is no JSON, or is nested absurdly deep, the result `is_discarded()`.
Json Parse(std::string_view text);
/// A text as it is; anything else as it would be written.
std::string AsText(const Json& value);
std::optional<bool> AsBool(const Json& value);
std::optional<int> AsInt(const Json& value);
std::optional<std::vector<std::string>> AsTextList(const Json& value);

}  // namespace LooseJson
