#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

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

/// A field's value read from JSON. A number that the field's type cannot hold, such as 1e10 for an int, is
/// bad input like any other.
template <class T>
T JsonValue(const Json& json) {
  if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
    if (json.is_number() && !FitsIn<T>(json)) throw std::runtime_error("out of range: " + json.dump());
  }
  return json.get<T>();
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
    value = json.is_null() ? std::nullopt : std::optional<T>(json.get<T>());
  }
};

template <class T>
struct adl_serializer<std::shared_ptr<T>> {
  static void to_json(Json& json, const std::shared_ptr<T>& value) { json = value ? Json(*value) : Json(); }
  static void from_json(const Json& json, std::shared_ptr<T>& value) {
    value = json.is_null() ? nullptr : std::make_shared<T>(json.get<T>());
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
