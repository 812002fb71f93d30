/*
 * Keeps an outfit as gift ids by slot and resolves them through the accessory table when asked.
 */
#include "core/save/data/TryingAccessoryInfo.h"

#include "core/defines/DefineManager.h"

void TryingAccessoryInfo::OnAttachAccessory(const AccessoryInfo& accessory, int slot) {
  loc2accId.at(slot) = accessory.giftId;
}

const AccessoryInfo* TryingAccessoryInfo::GetAcc(int slot) const {
  return HasAcc(slot) ? Defines().acc.infoTable.Find(Get(slot)) : nullptr;
}

std::vector<const AccessoryInfo*> TryingAccessoryInfo::GetAllAttachedAccs() const {
  std::vector<const AccessoryInfo*> worn;
  // Empty slots and ids without a row are skipped, so a position in the result does not tell the
  // slot.
  for (int slot = 0; slot < std::ssize(loc2accId); ++slot) {
    if (const AccessoryInfo* accessory = GetAcc(slot)) worn.push_back(accessory);
  }
  return worn;
}

bool TryingAccessoryInfo::IsValid(std::span<const AccessoryType> slots) const {
  if (slots.size() != loc2accId.size()) return false;
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    if (!HasAcc(slot)) continue;
    const AccessoryInfo* accessory = GetAcc(slot);
    // The accessory must have every type bit of its slot: 0b11 fits a slot of 0b01, but 0b01 does
    // not fit 0b11.
    if (!accessory || (slots[slot] & accessory->accessoryType) != slots[slot]) return false;
  }
  return true;
}
