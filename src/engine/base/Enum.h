#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/base/NameList.h"

/// Declares a 32-bit enum class together with its name table, at namespace scope. Values are decimal or
/// hexadecimal literals. Where two names share a value, the first is the one printed.
#define VORLAPET_ENUM(Name, ...)                                                  \
  enum class Name : int32_t { __VA_ARGS__ };                                      \
  [[maybe_unused]] consteval auto EnumTableOf(Name) {                             \
    return enum_table::Parse<Name, name_list::Count(#__VA_ARGS__)>(#__VA_ARGS__); \
  }

/// A VORLAPET_ENUM that is a bit set: it also has `|`, `&`, `~`, HasAny and HasAll.
#define VORLAPET_FLAGS(Name, ...)  \
  VORLAPET_ENUM(Name, __VA_ARGS__) \
  [[maybe_unused]] consteval void IsBitSet(Name) {}

template <class E>
struct EnumEntry {
  std::string_view name;
  E value;
};

namespace enum_table {

constexpr int32_t ParseLiteral(std::string_view text) {
  if (text.starts_with('-')) return -ParseLiteral(text.substr(1));
  const std::string_view digits = text.starts_with("0x") ? "0123456789abcdef" : "0123456789";
  if (text.starts_with("0x")) text.remove_prefix(2);
  int32_t value = 0;
  for (const char letter : text) {
    const size_t digit = digits.find(static_cast<char>(letter | 0x20));
    if (digit == digits.npos) throw std::logic_error("an enum value must be an integer literal");
    value = value * static_cast<int32_t>(digits.size()) + static_cast<int32_t>(digit);
  }
  return value;
}

template <class E, size_t N>
constexpr std::array<EnumEntry<E>, N> Parse(std::string_view list) {
  std::array<EnumEntry<E>, N> entries{};
  size_t index = 0;
  int32_t value = 0;
  for (const std::string_view item : name_list::Split<N>(list)) {
    const size_t equals = item.find('=');
    if (equals != item.npos) value = ParseLiteral(name_list::Trim(item.substr(equals + 1)));
    entries[index++] = {name_list::Trim(item.substr(0, equals)), static_cast<E>(value++)};
  }
  return entries;
}

}  // namespace enum_table

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTableOf(E{}); };

template <class E>
concept FlagsEnum = NamedEnum<E> && requires { IsBitSet(E{}); };

/// Every name and value of `E`, in declaration order.
template <NamedEnum E>
inline constexpr auto EnumEntries = EnumTableOf(E{});

template <class E>
  requires std::is_enum_v<E>
constexpr int32_t ToInt(E value) {
  return static_cast<int32_t>(value);
}

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& entry : EnumEntries<E>) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(ToInt(value));
}

/// The value with that name. A bit set also accepts names joined by `|`.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  if (const size_t bar = name.find('|'); FlagsEnum<E> && bar != name.npos) {
    const auto first = ParseEnum<E>(name.substr(0, bar));
    const auto rest = ParseEnum<E>(name.substr(bar + 1));
    return first && rest ? std::optional(static_cast<E>(ToInt(*first) | ToInt(*rest))) : std::nullopt;
  }
  for (const auto& entry : EnumEntries<E>) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

template <FlagsEnum E>
constexpr E operator|(E a, E b) {
  return static_cast<E>(ToInt(a) | ToInt(b));
}

template <FlagsEnum E>
constexpr E operator&(E a, E b) {
  return static_cast<E>(ToInt(a) & ToInt(b));
}

template <FlagsEnum E>
constexpr E operator~(E bits) {
  return static_cast<E>(~ToInt(bits));
}

template <FlagsEnum E>
constexpr E& operator|=(E& a, E b) {
  return a = a | b;
}

template <FlagsEnum E>
constexpr bool HasAny(E set, E bits) {
  return ToInt(set & bits) != 0;
}

template <FlagsEnum E>
constexpr bool HasAll(E set, E bits) {
  return (set & bits) == bits;
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(EnumName(value), context);
  }
};
