#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/Math.h"

/// JSON that keeps its key order. Records, enums, dates, vectors and colours convert both ways:
/// `Json json = record;` and `json.get<MyRecord>()`. Bad input throws a std::exception that names the key.
using Json = nlohmann::ordered_json;

/// A value that is written as its name, such as a picture or a sound.
template <class T>
concept NamedAsset = !Record<T> && std::constructible_from<T, std::string_view> && requires(const T& asset) {
  { asset.name() } -> std::convertible_to<std::string_view>;
};

/// Whether a JSON number fits in the type T, so that converting it neither wraps nor is undefined.
template <class T>
bool FitsIn(const Json& number) {
  if constexpr (std::is_integral_v<T>) {
    if (number.is_number_unsigned()) return std::in_range<T>(number.get<uint64_t>());
    if (number.is_number_integer()) return std::in_range<T>(number.get<int64_t>());
    // A fraction within one of the bounds still truncates into the type; NaN fails both tests.
    const double value = number.get<double>();
    return value > static_cast<double>(std::numeric_limits<T>::min()) - 1 &&
           value < static_cast<double>(std::numeric_limits<T>::max()) + 1;
  } else {
    const double value = number.get<double>();
    return !std::isfinite(value) || std::abs(value) <= static_cast<double>(std::numeric_limits<T>::max());
  }
}

namespace json_detail {

template <class T>
struct Shape {
  static constexpr bool isList = false, isSet = false, isMap = false;
};
template <class E, class A>
struct Shape<std::vector<E, A>> {
  static constexpr bool isList = true, isSet = false, isMap = false;
  using Element = E;
};
template <class E, class C, class A>
struct Shape<std::set<E, C, A>> {
  static constexpr bool isList = false, isSet = true, isMap = false;
  using Element = E;
};
template <class K, class V, class C, class A>
struct Shape<std::map<K, V, C, A>> {
  static constexpr bool isList = false, isSet = false, isMap = true;
  using Key = K;
  using Value = V;
};

template <class T>
inline constexpr bool IsArray = false;
template <class E, std::size_t N>
inline constexpr bool IsArray<std::array<E, N>> = true;

template <class T>
inline constexpr bool IsPair = false;
template <class A, class B>
inline constexpr bool IsPair<std::pair<A, B>> = true;

template <class T>
inline constexpr bool IsOptional = false;
template <class E>
inline constexpr bool IsOptional<std::optional<E>> = true;

template <class T>
inline constexpr bool IsShared = false;
template <class E>
inline constexpr bool IsShared<std::shared_ptr<E>> = true;

/// Throws as the JSON library does when a value has the wrong type, so that its callers' handlers apply. It
/// names the type alone: the value may be long, or hold what a log must not show.
[[noreturn]] inline void Refuse(const Json& json, std::string_view expected) {
  throw Json::type_error::create(302, fmt::format("expected {}, not {}", expected, json.type_name()), &json);
}

inline const Json& Expect(const Json& json, bool isRight, std::string_view expected) {
  if (!isRight) Refuse(json, expected);
  return json;
}

}  // namespace json_detail

/// A value read from JSON, checked all the way down: a number that its type cannot hold, such as 1e10 for an
/// int, is bad input like any other, alone or in a list, a set, a map, a pair or an optional. The JSON
/// library's own conversion of a list of numbers would convert each one unchecked.
template <class T>
T JsonValue(const Json& json) {
  using namespace json_detail;
  if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
    if (json.is_number() && !FitsIn<T>(json))
      throw Json::out_of_range::create(406, "out of range: " + json.dump(), &json);
    return json.get<T>();
  } else if constexpr (Shape<T>::isList || Shape<T>::isSet) {
    T items;
    for (const Json& item : Expect(json, json.is_array(), "a list")) {
      if constexpr (Shape<T>::isList) {
        items.push_back(JsonValue<typename Shape<T>::Element>(item));
      } else {
        items.insert(JsonValue<typename Shape<T>::Element>(item));
      }
    }
    return items;
  } else if constexpr (IsArray<T>) {
    T items{};
    Expect(json, json.is_array() && json.size() == items.size(), fmt::format("{} values", items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = JsonValue<typename T::value_type>(json[i]);
    return items;
  } else if constexpr (Shape<T>::isMap) {
    using Key = typename Shape<T>::Key;
    using Value = typename Shape<T>::Value;
    T entries;
    // Text keys are an object's names; any other key makes a list of pairs, as the library writes it.
    if constexpr (std::constructible_from<Key, const std::string&>) {
      if (json.is_object()) {
        for (const auto& item : json.items())
          entries.emplace(Key(item.key()), JsonValue<Value>(item.value()));
        return entries;
      }
    }
    for (const Json& entry : Expect(json, json.is_array(), "an object or a list of pairs")) {
      const auto [key, value] = JsonValue<std::pair<Key, Value>>(entry);
      entries.emplace(key, value);
    }
    return entries;
  } else if constexpr (IsPair<T>) {
    Expect(json, json.is_array() && json.size() == 2, "a pair");
    return T(JsonValue<typename T::first_type>(json[0]), JsonValue<typename T::second_type>(json[1]));
  } else if constexpr (IsOptional<T>) {
    return json.is_null() ? T() : T(JsonValue<typename T::value_type>(json));
  } else if constexpr (IsShared<T>) {
    return json.is_null()
               ? T()
               : std::make_shared<typename T::element_type>(JsonValue<typename T::element_type>(json));
  } else {
    return json.get<T>();
  }
}

namespace nlohmann {

template <Record T>
struct adl_serializer<T> {
  static void to_json(Json& json, const T& record) {
    json = Json::object();
    ForEachField(record, [&](std::string_view key, const auto& field) { json[std::string(key)] = field; });
  }

  /// Fields that the JSON leaves out keep their values.
  static void from_json(const Json& json, T& record) {
    if (!json.is_object()) throw std::runtime_error("expected an object");
    for (const auto& item : json.items()) {
      try {
        const auto read = [&]<class Field>(Field& field) { field = JsonValue<Field>(item.value()); };
        if (!VisitField(record, item.key(), read)) throw std::runtime_error("unknown key");
      } catch (const std::exception& error) {
        throw std::runtime_error(item.key() + ": " + error.what());
      }
    }
  }
};

template <NamedEnum E>
struct adl_serializer<E> {
  static void to_json(Json& json, E value) {
    const std::string name = EnumName(value);
    json = ParseEnum<E>(name) ? Json(name) : Json(ToInt(value));
  }

  static void from_json(const Json& json, E& value) {
    const auto parsed =
        json.is_string() ? ParseEnum<E>(json.get<std::string>()) : E(JsonValue<int32_t>(json));
    if (!parsed) throw std::runtime_error("unknown name " + json.dump());
    value = *parsed;
  }
};

template <NamedAsset T>
struct adl_serializer<T> {
  static void to_json(Json& json, const T& asset) { json = std::string(asset.name()); }
  static void from_json(const Json& json, T& asset) { asset = T(std::string_view(json.get<std::string>())); }
};

template <class T>
struct adl_serializer<std::optional<T>> {
  static void to_json(Json& json, const std::optional<T>& value) { json = value ? Json(*value) : Json(); }
  static void from_json(const Json& json, std::optional<T>& value) {
    value = JsonValue<std::optional<T>>(json);
  }
};

template <class T>
struct adl_serializer<std::shared_ptr<T>> {
  static void to_json(Json& json, const std::shared_ptr<T>& value) { json = value ? Json(*value) : Json(); }
  static void from_json(const Json& json, std::shared_ptr<T>& value) {
    value = JsonValue<std::shared_ptr<T>>(json);
  }
};

template <glm::length_t N>
struct adl_serializer<glm::vec<N, float>> {
  static void to_json(Json& json, const glm::vec<N, float>& vector) {
    for (glm::length_t i = 0; i < N; ++i) json.push_back(vector[i]);
  }

  static void from_json(const Json& json, glm::vec<N, float>& vector) {
    if (!json.is_array() || json.size() != N) throw std::runtime_error(fmt::format("expected {} numbers", N));
    for (glm::length_t i = 0; i < N; ++i) vector[i] = JsonValue<float>(json[i]);
  }
};

template <>
struct adl_serializer<Color> {
  static void to_json(Json& json, const Color& color) { json = color.ToHex(); }
  static void from_json(const Json& json, Color& color) {
    const auto parsed = Color::Parse(json.get<std::string>());
    if (!parsed) throw std::runtime_error("not a colour: " + json.dump());
    color = *parsed;
  }
};

template <>
struct adl_serializer<DateTime> {
  static void to_json(Json& json, const DateTime& date) { json = date.ToIso(); }
  static void from_json(const Json& json, DateTime& date) {
    const auto parsed = DateTime::Parse(json.get<std::string>());
    if (!parsed) throw std::runtime_error("not a date: " + json.dump());
    date = *parsed;
  }
};

template <>
struct adl_serializer<TimeSpan> {
  static void to_json(Json& json, const TimeSpan& span) { json = span.totalSeconds(); }
  static void from_json(const Json& json, TimeSpan& span) {
    span = TimeSpan::FromSeconds(json.get<double>());
  }
};

}  // namespace nlohmann
