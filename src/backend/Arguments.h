#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

using Json = nlohmann::json;

/// Decodes JSON with the bounds of a request: 4 MiB and 2048 keys, values and brackets, past which it throws
/// ServiceError. Text that is not JSON gives a discarded value. Unbounded, 4 MiB of brackets would unfold
/// into hundreds of megabytes.
Json ParseRequestJson(std::string_view text);

/// Compact JSON text; bytes that are not UTF-8 are replaced rather than refused.
std::string ToText(const Json& json);

/// A checked view of a request's JSON object. Each reader returns a value of the asked type and
/// range or throws InvalidRequest, naming the member but never quoting its value.
class Arguments {
public:
  static constexpr std::size_t MaxNameBytes = 128;
  static constexpr std::size_t MaxMembers = 64;
  static constexpr int MinInt = std::numeric_limits<std::int32_t>::min();
  static constexpr int MaxInt = std::numeric_limits<std::int32_t>::max();

  explicit Arguments(const Json& object);

  /// False for a member that is absent, null or the empty text.
  bool Has(const std::string& name) const;
  std::string Text(const std::string& name, std::size_t maxBytes = MaxNameBytes) const;
  /// A short text that is not empty: an id, a key, a language.
  std::string Name(const std::string& name) const;
  std::vector<std::string> NameList(const std::string& name) const;
  int Int(const std::string& name, int min = MinInt, int max = MaxInt) const;
  bool Flag(const std::string& name) const;
  Arguments Object(const std::string& name) const;
  std::vector<Arguments> ObjectList(const std::string& name) const;
  std::vector<std::string> MemberNames() const;
  /// This object as text, provided that it holds only plain values.
  std::string FlatText(std::size_t maxBytes) const;

private:
  const Json& Member(const std::string& name) const;
  const Json& List(const std::string& name) const;

  const Json& _object;
};

}  // namespace backend
