#pragma once

#include <cstdint>
#include <vector>

#include "core/save/data/SavableData.h"
#include "core/types/OrderedMap.h"
#include "engine/base/Fields.h"
#include "engine/base/Math.h"

/// One placed piece of furniture, packed: its position in truncated hundredths of a unit (within ±327.67),
/// its rotation in whole degrees, and a 16-bit id.
class LayoutInfo {
public:
  VORLAPET_FIELDS(p, r)

  LayoutInfo() = default;
  explicit LayoutInfo(int furnitureId, Vec3 position = {}) { SetPosAndId(position, furnitureId); }

  int furnitureId() const { return static_cast<int>(p >> 48); }
  Vec3 position() const;
  Vec3 eulerAngles() const;

  void SetPosAndId(Vec3 position, int furnitureId);
  void SetEulerAngles(Vec3 degrees);
  void SetTransform(Vec3 worldPosition, Vec3 degrees);

  bool operator==(const LayoutInfo&) const = default;

private:
  std::int64_t p = 0;  ///< From the low end: x, y and z as 15 bits and a sign each, then the id.
  int r = 0;           ///< From the low end: ten bits each about x, y and z.
};

/// "layout.dat": how the room is furnished.
class LayoutData final : public SavableData {
public:
  std::vector<LayoutInfo> infos;
  VORLAPET_FIELDS(infos, w)

  void Init() override { *this = {}; }

  int wallId() const { return w >> 16; }
  int floorId() const { return w & 0xffff; }
  void SetWallId(int id) { w = id << 16 | floorId(); }
  void SetFloorId(int id) { w = wallId() << 16 | (id & 0xffff); }

  int numberOfPlaces() const { return static_cast<int>(infos.size()); }
  void UpdateInfoList(std::vector<LayoutInfo> placements) { infos = std::move(placements); }
  /// The placements grouped by furniture id.
  OrderedMap<int, std::vector<LayoutInfo>> id2InfoList() const;
  int SizeOfLayout(int furnitureId) const;

private:
  int w = 0;
};
