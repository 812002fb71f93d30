#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/save/format/MsgPackReader.h"
#include "core/save/format/MsgPackWriter.h"
#include "core/types/OrderedMap.h"
#include "core/types/OrderedSet.h"
#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/base/Utf.h"

/// The stored form of every type that a save file holds, as one `Encode` and one `Decode` for each.
/// The reader and writer types bring all overloads into reach of each other, whatever their order.
/// Game code goes through MsgPackSerializer instead.

template <class T>
concept StoredNumber = std::is_arithmetic_v<T>;

template <class T>
concept StoredEnum = std::is_enum_v<T>;

/// Gives a field the value that stands for one that is absent or nil: zero, empty or null. A sub-record is
/// made afresh instead, so that no reader of a save has to ask whether it is there.
template <class T>
void SetAbsent(T& value) {
  value = T{};
  if constexpr (requires { value.Initialize(); }) value.Initialize();
}

/// Decodes a value that may be nil; numbers may not.
template <class T>
void DecodeOrNil(MsgPackReader& in, T& value) {
  if (!StoredNumber<T> && in.SkipNil()) return SetAbsent(value);
  Decode(in, value);
}

template <class T>
T DecodeNew(MsgPackReader& in) {
  T value{};
  DecodeOrNil(in, value);
  return value;
}

// Numbers and text.

void Encode(MsgPackWriter& out, StoredNumber auto value) {
  out.Write(value);
}

void Decode(MsgPackReader& in, StoredNumber auto& value) {
  in.Read(value);
}

inline void Encode(MsgPackWriter& out, const std::string& text) {
  out.WriteText(text);
}

/// Whatever is not UTF-8 becomes the replacement character.
inline void Decode(MsgPackReader& in, std::string& text) {
  text = Utf::Encode(Utf::Decode(in.ReadText()));
}

// Enums, dates and time spans: each a map around one number.

void EncodeWrapped(MsgPackWriter& out, std::string_view key, StoredNumber auto number) {
  out.WriteMapHeader(1);
  out.WriteText(key);
  out.Write(number);
}

template <StoredNumber Number>
Number DecodeWrapped(MsgPackReader& in, std::initializer_list<std::string_view> spellings) {
  Number number{};
  for (std::size_t left = in.ReadMapHeader(); left > 0; --left) {
    if (std::ranges::find(spellings, in.ReadText()) == spellings.end()) in.Fail("unknown key");
    in.Read(number);
  }
  return number;
}

void Encode(MsgPackWriter& out, StoredEnum auto value) {
  EncodeWrapped(out, "value__", static_cast<std::int32_t>(value));
}

template <StoredEnum E>
void Decode(MsgPackReader& in, E& value) {
  value = static_cast<E>(DecodeWrapped<std::int32_t>(in, {"value__"}));
}

/// A date's kind sits in the two bits above its ticks.
inline constexpr int DateKindShift = 62;

inline void Encode(MsgPackWriter& out, DateTime date) {
  const std::uint64_t kind = static_cast<std::uint64_t>(date.kind()) << DateKindShift;
  EncodeWrapped(out, "_dateData", kind | static_cast<std::uint64_t>(date.ticks()));
}

inline void Decode(MsgPackReader& in, DateTime& date) {
  const auto bits = DecodeWrapped<std::uint64_t>(in, {"_dateData", "dateData"});
  const auto ticks = static_cast<std::int64_t>(bits & ((1ull << DateKindShift) - 1));
  date = DateTime::FromTicks(ticks, static_cast<DateKind>(bits >> DateKindShift));
}

inline void Encode(MsgPackWriter& out, TimeSpan span) {
  EncodeWrapped(out, "_ticks", span.ticks);
}

inline void Decode(MsgPackReader& in, TimeSpan& span) {
  span.ticks = DecodeWrapped<std::int64_t>(in, {"_ticks"});
}

// Collections.

template <std::ranges::sized_range Items>
void Encode(MsgPackWriter& out, const Items& items) {
  out.WriteArrayHeader(items.size());
  for (const typename Items::value_type& item : items) Encode(out, item);
}

template <class T>
void Decode(MsgPackReader& in, std::vector<T>& items) {
  items.clear();
  for (std::size_t left = in.ReadArrayHeader(); left > 0; --left) items.push_back(DecodeNew<T>(in));
}

/// An array stored with another length keeps the leading values that fit; the rest are zero.
template <class T, std::size_t Size>
void Decode(MsgPackReader& in, std::array<T, Size>& items) {
  std::vector<T> stored;
  Decode(in, stored);
  stored.resize(Size);
  std::ranges::move(stored, items.begin());
}

template <class T>
void Decode(MsgPackReader& in, OrderedSet<T>& items) {
  items.clear();
  for (std::size_t left = in.ReadArrayHeader(); left > 0; --left) items.insert(DecodeNew<T>(in));
}

/// Unlike standard MessagePack, a dictionary is an array whose header counts pairs, not values.
template <class Key, class Value>
void Encode(MsgPackWriter& out, const std::pair<Key, Value>& entry) {
  Encode(out, entry.first);
  Encode(out, entry.second);
}

template <class Key, class Value>
void Decode(MsgPackReader& in, OrderedMap<Key, Value>& entries) {
  entries.clear();
  for (std::size_t left = in.ReadArrayHeader(); left > 0; --left) {
    const Key key = DecodeNew<Key>(in);
    DecodeOrNil(in, entries[key]);
  }
}

// Values that may be null.

template <class T>
void Encode(MsgPackWriter& out, const std::optional<T>& value) {
  value ? Encode(out, *value) : out.WriteNil();
}

template <class T>
void Decode(MsgPackReader& in, std::optional<T>& value) {
  Decode(in, value.emplace());
}

template <class T>
void Encode(MsgPackWriter& out, const std::shared_ptr<T>& value) {
  value ? Encode(out, *value) : out.WriteNil();
}

template <class T>
void Decode(MsgPackReader& in, std::shared_ptr<T>& value) {
  value = std::make_shared<T>();
  Decode(in, *value);
}

// Records.

inline void Encode(MsgPackWriter& out, std::monostate) {
  out.WriteMapHeader(0);
}

inline void Decode(MsgPackReader& in, std::monostate&) {
  if (in.ReadMapHeader() != 0) in.Fail("unknown key");
}

template <Record T>
void Encode(MsgPackWriter& out, const T& record) {
  out.WriteMapHeader(T::FieldKeys.size());
  ForEachField(record, [&](std::string_view key, const auto& field) {
    out.WriteText(key);
    Encode(out, field);
  });
}

template <Record T>
void Decode(MsgPackReader& in, T& record) {
  std::bitset<T::FieldKeys.size()> isPresent;
  for (std::size_t left = in.ReadMapHeader(); left > 0; --left) {
    const std::string_view key = in.ReadText();
    if (!VisitField(record, key, [&](auto& field) { DecodeOrNil(in, field); })) in.Fail("unknown key");
    isPresent.set(std::ranges::find(T::FieldKeys, key) - T::FieldKeys.begin());
  }
  std::size_t index = 0;
  ForEachField(record, [&](std::string_view, auto& field) {
    if (!isPresent[index++]) SetAbsent(field);
  });
}
