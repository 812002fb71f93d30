/*
 * Splits a comma-separated list into trimmed views of the original text, which must outlive them.
 * Count gives the N that Split needs.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// Compile-time reading of a macro's stringified argument list, such as "a, b = 2, c".
namespace name_list {

constexpr std::string_view Trim(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

constexpr size_t Count(std::string_view list) {
  // A trailing comma adds no item: "a, b," and "a, b" both count 2.
  const bool endsWithItem = !Trim(list).empty() && !Trim(list).ends_with(',');
  return std::ranges::count(list, ',') + (endsWithItem ? 1 : 0);
}

template <size_t N>
constexpr std::array<std::string_view, N> Split(std::string_view list) {
  std::array<std::string_view, N> items;
  for (auto& item : items) {
    const size_t end = std::min(list.find(','), list.size());
    item = Trim(list.substr(0, end));
    // The last item may have no comma after it, and removing more than is left is undefined.
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return items;
}

}  // namespace name_list
