/*
 * Reads and patches save records by dotted path. FileOf takes the file from the first part and
 * StepsOf turns the rest into a JSON pointer. Get converts the whole record to JSON and follows
 * the pointer; Set wraps the value in one object per step and lets Patcher walk that patch down
 * the real record, one overload per kind of type. Both load the file if need be, while Dump passes
 * over files that are not loaded.
 */
#include "core/save/SaveJson.h"

#include <algorithm>

#include "core/save/SaveManager.h"

namespace nlohmann {

template <class Key, class Value>
struct adl_serializer<OrderedMap<Key, Value>> {
  static void to_json(Json& json, const OrderedMap<Key, Value>& entries) {
    // Set first, so that an empty map gives {} and not null. Keys become text: the number 7 is
    // written as "7".
    json = Json::object();
    for (const auto& [key, value] : entries) json[fmt::format("{}", key)] = value;
  }
};

template <>
struct adl_serializer<std::monostate> {
  static void to_json(Json& json, std::monostate) { json = Json::object(); }
  static void from_json(const Json&, std::monostate&) {}
};

}  // namespace nlohmann

namespace {

// JSON object keys are text, so a key of another type is parsed as JSON first: "12" gives the
// number 12. A string key is taken as it stands.
template <class Key>
Key ParseKey(const std::string& key) {
  if constexpr (std::same_as<Key, std::string>)
    return key;
  else
    return JsonValue<Key>(Json::parse(key));
}

/// Writes JSON over a value. A struct, so that its overloads can call each other in any order.
struct Patcher {
  // For types with no overload of their own below: the value is replaced whole.
  template <class T>
  static void Apply(T& value, const Json& json) {
    value = JsonValue<T>(json);
  }

  template <Record T>
  static void Apply(T& record, const Json& json) {
    // Fields that the patch does not name keep their values. JSON that is not an object makes
    // `get_ref` throw.
    for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
      if (!VisitField(record, key, [&](auto& field) { Apply(field, member); })) {
        throw std::invalid_argument("there is no field " + key);
      }
    }
  }

  template <class T>
  static void Apply(std::optional<T>& value, const Json& json) {
    if (json.is_null()) return value.reset();
    // An empty optional first gets a default value, so that a patch naming only some members has
    // something to change.
    Apply(value ? *value : value.emplace(), json);
  }

  template <class T>
  static void Apply(std::shared_ptr<T>& value, const Json& json) {
    if (json.is_null()) return value.reset();
    // An object that exists is changed in place, so others who share the pointer see the change.
    if (!value) value = std::make_shared<T>();
    Apply(*value, json);
  }

  template <class T>
  static void Apply(std::vector<T>& items, const Json& json) {
    // An array also sets the length; an object does not. On a list of three, [5] leaves one item,
    // while {"2": 5} changes the last and keeps the others.
    if (json.is_array()) items.resize(json.size());
    ApplyToElements(items, json);
  }

  template <class T, std::size_t Size>
  static void Apply(std::array<T, Size>& items, const Json& json) {
    ApplyToElements(items, json);
  }

  template <class T>
  static void Apply(OrderedSet<T>& items, const Json& json) {
    // Converted before the set is cleared, so a bad value throws while the old items are still
    // there.
    const auto listed = JsonValue<std::vector<T>>(json);
    items.clear();
    for (const T& item : listed) items.insert(item);
  }

  template <class Key, class Value>
  static void Apply(OrderedMap<Key, Value>& entries, const Json& json) {
    // An empty object names no entry and so changes nothing, which is why emptying needs `[]`.
    // Below, a key that is not there yet is added with a default value and then patched.
    if (json == Json::array()) return entries.clear();
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>())
      Apply(entries[ParseKey<Key>(key)], value);
  }

  /// From an array, or from an object whose keys are positions.
  template <class Items>
  static void ApplyToElements(Items& items, const Json& json) {
    if (!json.is_structured()) throw std::invalid_argument("expected a list");
    for (const auto& element : json.items()) {
      // `items()` gives an array's positions as text, so arrays and objects take the same way.
      const auto position = ParseKey<std::size_t>(element.key());
      // A copy is patched and then stored, since an element of `std::vector<bool>` cannot be bound
      // to a `bool&`. `at` throws for a position past the end.
      typename Items::value_type item = items.at(position);
      Apply(item, element.value());
      items[position] = item;
    }
  }
};

SaveFile FileOf(std::string_view path) {
  const std::string_view name = path.substr(0, path.find('.'));
  if (const auto file = FindSaveFile(name)) return *file;
  throw std::invalid_argument(fmt::format("there is no save file {}", name));
}

/// The steps after the file's name.
Json::json_pointer StepsOf(std::string_view path) {
  // "chara._all.0.love" gives "/_all/0/love". A bare file name has no dot; `min` then makes the
  // start its length, and the empty pointer means the whole record.
  std::string steps(path.substr(std::min(path.find('.'), path.size())));
  std::ranges::replace(steps, '.', '/');
  return Json::json_pointer(steps);
}

}  // namespace

Json SaveJson::Get(SaveManager& saves, std::string_view path) {
  Json file;
  saves.Visit(FileOf(path), [&](auto& accessor) { file = accessor.Require(); });
  return file.at(StepsOf(path));
}

void SaveJson::Set(SaveManager& saves, std::string_view path, const Json& value) {
  Json patch = value;
  // Wraps from the last step outwards: "chara._all.0.love" with 3 becomes {"love": 3}, then {"0":
  // {"love": 3}}, then {"_all": {"0": {"love": 3}}}. List positions thus arrive as object keys.
  for (auto steps = StepsOf(path); !steps.empty(); steps.pop_back())
    patch = Json::object({{steps.back(), patch}});
  saves.Visit(FileOf(path), [&](auto& accessor) { Patcher::Apply(accessor.Require(), patch); });
}

Json SaveJson::Dump(SaveManager& saves) {
  Json files = Json::object();
  for (const SaveFile file : AllSaveFiles) {
    if (saves.accessor(file).isLoaded()) files[std::string(GetName(file))] = Get(saves, GetName(file));
  }
  return files;
}
