#pragma once

#include <span>
#include <vector>

#include "core/types/AccessoryType.h"
#include "engine/base/Fields.h"

struct AccessoryInfo;

/// An outfit: which accessory sits in each of a character's slots.
struct TryingAccessoryInfo {
  static constexpr int EmptySlot = -1;

  std::vector<int> loc2accId;  ///< A gift id for each slot.
  VORLAPET_FIELDS(loc2accId)

  TryingAccessoryInfo() = default;
  explicit TryingAccessoryInfo(int slotCount) : loc2accId(slotCount, EmptySlot) {}

  void OnAttachAccessory(const AccessoryInfo& accessory, int slot);
  void OnRemoveAccessory(int slot) { loc2accId.at(slot) = EmptySlot; }

  int Get(int slot) const { return loc2accId.at(slot); }
  bool HasAcc(int slot) const { return Get(slot) != EmptySlot; }
  /// Null for an empty slot, and for an id without a row.
  const AccessoryInfo* GetAcc(int slot) const;
  std::vector<const AccessoryInfo*> GetAllAttachedAccs() const;

  /// Whether the outfit fits a character whose slots are of these types.
  bool IsValid(std::span<const AccessoryType> slots) const;
};
