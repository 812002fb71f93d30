#pragma once

#include <optional>

#include "core/tables/FurnitureInfo.h"
#include "core/tables/FurnitureTemplate.h"

/// Every piece of furniture: its row and what it is built from.
struct FurnitureDefines {
  static constexpr int DefaultWallId = 1500, DefaultFloorId = 1600;

  FurnitureInfoTable infoTable;
  FurnitureTypeTable typeTable;
  KeyedTable<FurnitureTemplate, &FurnitureTemplate::id> furnitureTemplates;

  const FurnitureInfo* GetInfo(int id) const { return infoTable.Find(id); }
  const FurnitureInfo* defaultWall() const { return GetInfo(DefaultWallId); }
  const FurnitureInfo* defaultFloor() const { return GetInfo(DefaultFloorId); }

  const FurnitureTemplate* FindFurnitureTemplate(int id) const { return furnitureTemplates.Find(id); }
  const FurnitureTemplate* FindCharaFrameFurnitureTemplate(int colorNumber) const;
  /// Whether the piece is built from one of the frames that all characters share.
  bool UsesSharedFrame(int id) const;
  /// The number that the name of a frame's main picture starts with; -1 when it has none.
  static int FrameColorNumber(const FurnitureInfo& frame);

  /// What to build the piece from; a character frame comes with its id and portrait filled in.
  /// An unknown id is logged and gives none.
  std::optional<FurnitureTemplate> GetTemplate(int id) const;
};
