#pragma once

#include <vector>

#include "core/tables/CharaInfo.h"
#include "core/tables/Table.h"
#include "core/types/AccessoryType.h"
#include "engine/base/Math.h"

/// A place on a character where one accessory can sit.
struct AccessorySlot {
  AccessoryType type{};
  Vec2 at{};
  float scale = 1;
  /// In degrees, anticlockwise.
  float angle = 0;
  VORLAPET_FIELDS(type, at, scale, angle)
};

/// How a character gets about.
VORLAPET_ENUM(Gait, Hop, Waddle, Hover);

/// Everything that a character is built from: its row, and its entry in templates/characters.json.
/// Points are in the coordinates of its picture, from the top left.
struct CharaTemplate {
  CharaInfo info{};
  /// Where words are eaten, and where its speech bubble points.
  Vec2 mouth{}, serif{};
  std::vector<AccessorySlot> slots{};
  Gait gait = Gait::Hop;
  VORLAPET_FIELDS(mouth, serif, slots, gait)
};

/// Every character, in the order of tables/characters.csv.
struct CharaTable : Table<CharaTemplate> {
  const CharaTemplate* Get(std::string_view key) const {
    return FindIf([&](const Row& row) { return row.info.key == key; });
  }
  const CharaTemplate* Get(int number) const {
    return FindIf([&](const Row& row) { return row.info.number == number; });
  }
  /// The character that a hook vorla leads to.
  const CharaTemplate* GetFromQorvId(int vorlaId) const {
    return FindIf([&](const Row& row) { return row.info.hookVorlaId == vorlaId; });
  }
  bool ContainsKey(std::string_view key) const { return Get(key) != nullptr; }

  std::vector<const CharaInfo*> GetInfosAt(Phase phase) const {
    std::vector<const CharaInfo*> infos;
    for (const Row& row : rows) {
      if (row.info.phase == phase) infos.push_back(&row.info);
    }
    return infos;
  }
};
