// What a character wears.

#include "core/defines/DefineManager.h"
#include "core/defines/HeldEvent.h"
#include "core/util/WAM.h"
#include "pet/character/Character.h"

namespace {

// Shares of one draw. With two plain accessories, one seasonal one and the bare choice the sum is
// 10 + 10 + 100 + 5 = 125, so the seasonal one comes up in 80% of draws and the slot stays bare in
// 4%.
constexpr float FittingWeight = 10, SeasonalWeight = 100, BareWeight = 5;

std::vector<const AccessoryInfo*> OwnedAccessories(const OneCharaData& owner) {
  std::vector<const AccessoryInfo*> owned;
  for (const int giftId : owner.accessoryIds()) {
    if (const AccessoryInfo* accessory = Defines().acc.GetInfo(giftId)) owned.push_back(accessory);
  }
  return owned;
}

SeasonType HeldSeason() {
  const QorvEventInfo* event = HeldEvent::isHeld() ? HeldEvent::info() : nullptr;
  return event ? event->seasonType : SeasonType::None;
}

}  // namespace

// The position in this list is the slot number, the same index that accLocators and
// attachedAccessories use.
std::vector<AccessoryType> Character::slotTypes() const {
  std::vector<AccessoryType> types;
  for (const Handle<AccLocator>& locator : accLocators) types.push_back(locator->type);
  return types;
}

// Stricter than SlotsFor, which is content with one shared place: here the type must cover the
// slot's whole type.
bool Character::CanAttachAt(AccessoryType type, int slot) const {
  return HasAll(type, accLocators.at(slot)->type);
}

bool Character::CanAttach(AccessoryType type) const {
  return std::ranges::any_of(slotTypes(), [&](AccessoryType slot) { return HasAll(type, slot); });
}

// AttachAccessory does not ask this, so a caller that moves accessories to another character, such
// as EvolveEvent::ReplaceFigure, asks first.
bool Character::CanAttach(const AccessoryInfo& accessory) const {
  return std::ranges::count(accessory.excludeCharaKeys, info->key) == 0 && CanAttach(accessory.accessoryType);
}

std::vector<int> Character::SlotsFor(AccessoryType type) const {
  std::vector<int> slots;
  for (int slot = 0; slot < std::ssize(accLocators); ++slot) {
    if (HasAny(accLocators[slot]->type, type)) slots.push_back(slot);
  }
  return slots;
}

// Changes the figure only and leaves tryingAccInfo alone, which TakeOverAccessory relies on. The
// slot must be empty, since its handle is simply overwritten.
void Character::Wear(const AccessoryTemplate& accessory, int slot) {
  attachedAccessories.at(slot) = accLocators[slot]->node().AddChild("worn").Add<Accessory>(accessory);
  PlaceSerifPosition();
}

void Character::TakeOff(int slot) {
  // The slot is emptied before the node goes, and a slot that is already bare passes through
  // unharmed.
  if (const Handle<Accessory> worn = std::exchange(attachedAccessories.at(slot), {})) worn->node().Destroy();
  PlaceSerifPosition();
}

void Character::AttachAccessory(const AccessoryTemplate& accessory, int slot) {
  Wear(accessory, slot);
  tryingAccInfo->OnAttachAccessory(*accessory.info, slot);
}

// An unknown gift id arrives here as a null template and counts as not attached.
bool Character::AttachAccessory(const AccessoryTemplate* accessory) {
  if (!accessory) return false;
  for (const int slot : SlotsFor(accessory->info->accessoryType)) {
    if (HasAcc(slot)) continue;
    AttachAccessory(*accessory, slot);
    return true;
  }
  return false;
}

bool Character::AttachAccessory(int giftId) {
  return AttachAccessory(Defines().acc.GetTemplate(giftId));
}

void Character::SetAccessory(const AccessoryTemplate& accessory, int slot) {
  RemoveAccessory(slot);
  AttachAccessory(accessory, slot);
}

void Character::RemoveAccessory(int slot) {
  // The record hears only of slots that really held something.
  if (!HasAcc(slot)) return;
  tryingAccInfo->OnRemoveAccessory(slot);
  TakeOff(slot);
}

void Character::RemoveAllAccessories() {
  for (int slot = 0; slot < std::ssize(accLocators); ++slot) RemoveAccessory(slot);
}

bool Character::TakeOverAccessory(std::shared_ptr<TryingAccessoryInfo> outfit) {
  tryingAccInfo = std::move(outfit);
  for (int slot = 0; slot < std::ssize(accLocators); ++slot) {
    // TakeOff and Wear are used instead of RemoveAccessory and AttachAccessory, because those
    // would write to the very record that is being read. An id without a template leaves its slot
    // bare on the figure.
    TakeOff(slot);
    if (!tryingAccInfo->HasAcc(slot)) continue;
    if (const auto* accessory = Defines().acc.GetTemplate(tryingAccInfo->Get(slot))) Wear(*accessory, slot);
  }
  return true;
}

void Character::AttachAccessoryRandomly(bool permitNoAcc, bool seasonAdjust) {
  std::vector<const AccessoryInfo*> candidates = OwnedAccessories(*data);
  const SeasonType season = seasonAdjust ? HeldSeason() : SeasonType::None;
  for (int slot = 0; slot < std::ssize(accLocators); ++slot) {
    // What is already worn stays, so this only fills gaps.
    if (HasAcc(slot)) continue;
    const AccessoryInfo* drawn = DrawAccessory(candidates, slot, season, permitNoAcc);
    if (!drawn) continue;
    if (const auto* accessory = Defines().acc.GetTemplate(drawn->giftId)) AttachAccessory(*accessory, slot);
    // The accessory leaves the candidates by pointer, even if the list names it twice or it has no
    // template, so a later slot in this pass cannot draw it again.
    std::erase(candidates, drawn);
  }
}

/// Null leaves the slot bare.
const AccessoryInfo* Character::DrawAccessory(const std::vector<const AccessoryInfo*>& candidates, int slot,
                                              SeasonType season, bool permitNoAcc) const {
  std::vector<const AccessoryInfo*> choices;
  // Grows in step with the choices, because the index drawn from the weights picks the choice.
  std::vector<float> weights;
  for (const AccessoryInfo* candidate : candidates) {
    if (!CanAttachAt(candidate->accessoryType, slot)) continue;
    choices.push_back(candidate);
    weights.push_back(HasAny(candidate->seasonType, season) ? SeasonalWeight : FittingWeight);
  }
  if (choices.empty()) return nullptr;
  // Bareness takes part only where something fits. With permitNoAcc off, a slot with a fitting
  // candidate always draws one.
  if (permitNoAcc) {
    choices.push_back(nullptr);
    weights.push_back(BareWeight);
  }
  return choices[WAM(weights).SelectOne()];
}

void Character::RestoreOutfit() {
  const auto remembered = data->GetMemoizedTryingAccInfo();
  // An outfit is kept by slot number, so it is checked against the slots this character has now
  // before it is put on.
  if (remembered && remembered->IsValid(slotTypes())) {
    TakeOverAccessory(remembered);
  } else {
    AttachAccessoryRandomly(false, false);
  }
}
