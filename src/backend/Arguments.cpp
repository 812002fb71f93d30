/*
 * Turns request text into JSON within fixed bounds and reads typed values out of it. Parsing
 * limits size and parts, the constructor limits members, and the readers check type, length and
 * range through one helper that throws InvalidRequest. Nested objects and lists come back as
 * further views of the same JSON, under the same limits.
 */
#include "backend/Arguments.h"

#include "backend/Error.h"
#include "backend/Protocol.h"

#include <fmt/format.h>

namespace backend {
namespace {

void Require(bool holds, std::string_view name, std::string_view expected) {
  if (!holds) {
    throw ServiceError(ErrorCode::InvalidRequest, fmt::format("\"{}\" must be {}.", name, expected));
  }
}

/// A zero byte would end the text early in a database server's hands, so that "likes\0" reads as "likes".
bool HasNoZeroByte(const std::string& text) {
  return text.find('\0') == std::string::npos;
}

bool IsName(const std::string& text) {
  return !text.empty() && text.size() <= Arguments::MaxNameBytes && HasNoZeroByte(text);
}

// Counted per parser event: {"a":1} makes four, for the opening bracket, the key, the value and
// the closing bracket.
constexpr int MaxJsonParts = 2048;

}  // namespace

Json ParseRequestJson(std::string_view text) {
  if (text.size() > MaxRequestBytes) {
    throw ServiceError(ErrorCode::RequestTooLarge, "The request is larger than 4 MiB.");
  }
  const auto count = [parts = 0](int, Json::parse_event_t, Json&) mutable {
    if (++parts > MaxJsonParts) {
      throw ServiceError(ErrorCode::InvalidRequest, "The request has more parts than any operation takes.");
    }
    return true;
  };
  // An empty body counts as an object without members. Malformed text yields a discarded value,
  // which is no object, so the Arguments constructor then refuses it.
  return text.empty() ? Json::object() : Json::parse(text, count, false);
}

std::string ToText(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Keeps a reference, not a copy: the JSON must outlive this view and every view taken from it, so
// never pass a temporary.
Arguments::Arguments(const Json& object) : _object(object) {
  if (!object.is_object() || object.size() > MaxMembers) {
    throw ServiceError(ErrorCode::InvalidRequest, "Expected a JSON object of at most 64 members.");
  }
}

bool Arguments::Has(const std::string& name) const {
  const Json& value = Member(name);
  // Zero and false count as given.
  return !value.is_null() && value != "";
}

std::string Arguments::Text(const std::string& name, std::size_t maxBytes) const {
  const Json& value = Member(name);
  // The type check comes first, because get_ref throws the library's own error on anything but a
  // string. An empty text passes.
  Require(value.is_string(), name, "a text");
  Require(value.get_ref<const std::string&>().size() <= maxBytes, name, "shorter");
  Require(HasNoZeroByte(value.get_ref<const std::string&>()), name, "a text without a zero byte");
  return value;
}

std::string Arguments::Name(const std::string& name) const {
  // Checked before Text, so that an absent or empty member is reported as not given.
  Require(Has(name), name, "given");
  return Text(name);
}

std::vector<std::string> Arguments::NameList(const std::string& name) const {
  std::vector<std::string> names;
  for (const Json& item : List(name)) {
    Require(item.is_string() && IsName(item), name, "a list of short texts");
    names.push_back(item);
  }
  return names;
}

// A number written as 1.0 is a float to the parser and is refused, even though its value is whole.
int Arguments::Int(const std::string& name, int min, int max) const {
  const Json& value = Member(name);
  // Compared as a double, so that a huge unsigned value cannot wrap into the range.
  const bool fits = value.is_number_integer() && value.get<double>() >= min && value.get<double>() <= max;
  Require(fits, name, fmt::format("an integer from {} to {}", min, max));
  return value;
}

// Absent and null both read as false; 0, 1 and "true" are refused.
bool Arguments::Flag(const std::string& name) const {
  const Json& value = Member(name);
  Require(value.is_null() || value.is_boolean(), name, "true or false");
  return value == true;
}

Arguments Arguments::Object(const std::string& name) const {
  Require(Member(name).is_object(), name, "an object");
  return Arguments(Member(name));
}

std::vector<Arguments> Arguments::ObjectList(const std::string& name) const {
  std::vector<Arguments> objects;
  for (const Json& item : List(name)) {
    objects.emplace_back(item);
  }
  return objects;
}

std::vector<std::string> Arguments::MemberNames() const {
  std::vector<std::string> names;
  for (const auto& member : _object.items()) {
    Require(IsName(member.key()), "each key", "a short text");
    names.push_back(member.key());
  }
  return names;
}

// The limit applies to the written JSON, with quotes, escapes and braces: {"a":1} takes 7 bytes.
std::string Arguments::FlatText(std::size_t maxBytes) const {
  for (const Json& value : _object) {
    Require(value.is_primitive(), "body", "an object of plain values");
  }
  std::string text = ToText(_object);
  Require(text.size() <= maxBytes, "body", "shorter");
  return text;
}

const Json& Arguments::Member(const std::string& name) const {
  // One lasting null stands in for each absent member, so a reference can be returned and absent
  // reads the same as null.
  static const Json Absent;
  const auto member = _object.find(name);
  return member != _object.end() ? *member : Absent;
}

// An absent list is refused, while an empty one passes.
const Json& Arguments::List(const std::string& name) const {
  const Json& value = Member(name);
  Require(value.is_array() && value.size() <= MaxMembers, name, "a list of at most 64 entries");
  return value;
}

}  // namespace backend
