#pragma once

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

/// A hash map that iterates in insertion order, so that equal histories save as equal bytes.
/// Adding or erasing a key invalidates references and iterators.
template <class Key, class Value>
class OrderedMap {
public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  /// The key's value, entered as zero when absent.
  Value& operator[](const Key& key) {
    const auto [position, isNew] = _positions.try_emplace(key, _entries.size());
    if (isNew) _entries.emplace_back(key, Value{});
    return _entries[position->second].second;
  }

  /// The key's value or the fallback; never adds an entry.
  Value Get(const Key& key, Value fallback = {}) const {
    const auto position = _positions.find(key);
    return position == _positions.end() ? fallback : _entries[position->second].second;
  }

  bool erase(const Key& key) {
    const auto removed = _positions.extract(key);
    if (!removed) return false;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
    for (auto& [other, position] : _positions) position -= position > removed.mapped();
    return true;
  }

  void clear() { *this = {}; }
  bool contains(const Key& key) const { return _positions.contains(key); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
  std::vector<value_type> _entries;
  std::unordered_map<Key, std::size_t> _positions;
};
