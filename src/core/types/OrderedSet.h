#pragma once

#include <cstddef>
#include <initializer_list>
#include <unordered_set>
#include <vector>

/// A hash set that iterates in insertion order, so that equal histories save as equal bytes.
template <class T>
class OrderedSet {
public:
  using value_type = T;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> items) {
    for (const T& item : items) insert(item);
  }

  /// Whether the item was new.
  bool insert(const T& item) {
    if (!_members.insert(item).second) return false;
    _items.push_back(item);
    return true;
  }

  /// Whether the item was there.
  bool erase(const T& item) { return _members.erase(item) > 0 && std::erase(_items, item) > 0; }

  void clear() { *this = {}; }
  bool contains(const T& item) const { return _members.contains(item); }
  std::size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  bool operator==(const OrderedSet& other) const { return _items == other._items; }

private:
  std::vector<T> _items;
  std::unordered_set<T> _members;
};
