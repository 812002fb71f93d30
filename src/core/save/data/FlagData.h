/*
 * Holds the player's progress as sets of ids and keys, where being in a set means seen, unlocked
 * or done. Four of the unlock sets are optional, so that a missing set can be told from an empty
 * one. `Init` or `CheckValidation` has to fill them before the accessors are used.
 */
#pragma once

#include <optional>
#include <string>

#include "core/save/data/SavableData.h"
#include "core/types/FlagType.h"
#include "core/types/OrderedSet.h"
#include "engine/base/Fields.h"

struct VorlaTable;

/// "flag.dat": what the player has seen, unlocked and done.
class FlagData final : public SavableData {
public:
  OrderedSet<std::string> newsGiftReceivedKeys;
  OrderedSet<std::string> strFlags;
  OrderedSet<std::string> questionnairePresentExecutedKeys;
  OrderedSet<std::string> sugorokuFlags;
  VORLAPET_FIELDS(_flags, _ch, _fr, _ukt, _kt, _ic, newsGiftReceivedKeys, strFlags,
                  questionnairePresentExecutedKeys, sugorokuFlags)

  void Init() override;
  // Run this after loading: the unlock accessors call `value()`, which throws
  // `std::bad_optional_access` on a set that is still missing.
  void CheckValidation() override;

  // Flags are stored by the number of their enumerator, so renumbering `FlagType` would change
  // what existing saves mean.
  bool IsFlagOn(FlagType flag) const { return _flags.contains(static_cast<int>(flag)); }
  void SetFlagOn(FlagType flag) { _flags.insert(static_cast<int>(flag)); }
  void SetFlagOff(FlagType flag) { _flags.erase(static_cast<int>(flag)); }

  // Every `Unlock...` tells whether it was news.
  const OrderedSet<std::string>& unlockedCharaSet() const { return _ch.value(); }
  bool IsCharaUnlock(const std::string& key) const { return unlockedCharaSet().contains(key); }
  // True only when the key was not in the set before; a repeated unlock changes nothing.
  bool UnlockChara(const std::string& key) { return _ch.value().insert(key); }

  const OrderedSet<int>& unlockedVorlaSet() const { return _ukt.value(); }
  bool IsVorlaUnlock(int vorlaId) const { return unlockedVorlaSet().contains(vorlaId); }
  bool UnlockVorla(int vorlaId) { return _ukt.value().insert(vorlaId); }
  void InitVorlaUnlockFlag(const VorlaTable& table);

  const OrderedSet<int>& eatVorlaSet() const { return _kt; }
  bool IsVorlaEat(int vorlaId) const { return _kt.contains(vorlaId); }
  // Kept apart from the unlocks: marking a vorla as eaten does not unlock it.
  void SetVorlaEat(int vorlaId) { _kt.insert(vorlaId); }

  const OrderedSet<int>& unlockedFurnitureSet() const { return _fr.value(); }
  bool IsFurnitureUnlock(int furnitureId) const { return unlockedFurnitureSet().contains(furnitureId); }
  // Asks only about the unlock; price and pieces already owned are not looked at here.
  bool CanBuyFurniture(int furnitureId) const { return IsFurnitureUnlock(furnitureId); }
  bool UnlockFurniture(int furnitureId) { return _fr.value().insert(furnitureId); }
  // Assigns a fresh set, so it also discards whatever was unlocked before. The same goes for
  // `InitProfileIconFlag`.
  void InitFurnitureUnlockFlag() { _fr = OrderedSet{0, 4}; }

  const OrderedSet<int>& unlockedIconSet() const { return _ic.value(); }
  bool IsProfileIconUnlock(int iconId) const { return unlockedIconSet().contains(iconId); }
  bool UnlockProfileIcon(int iconId) { return _ic.value().insert(iconId); }
  void InitProfileIconFlag() { _ic = OrderedSet{0, 1, 2, 3, 4}; }

  bool IsStrFlagOn(const std::string& flag) const { return strFlags.contains(flag); }
  void SetStrFlag(const std::string& flag, bool on);

  bool IsSugorokuFlagOn(const std::string& flag) const { return sugorokuFlags.contains(flag); }
  void AddSugorokuFlag(const std::string& flag) { sugorokuFlags.insert(flag); }
  void RemoveSugorokuFlag(const std::string& flag) { sugorokuFlags.erase(flag); }
  void ResetSugorokuFlags() { sugorokuFlags.clear(); }

private:
  OrderedSet<int> _flags;
  OrderedSet<int> _kt;
  // A file that lacks one of these gets the starting unlocks, while an empty one stays empty.
  std::optional<OrderedSet<std::string>> _ch{std::in_place};
  // `std::in_place` makes a new object start with an empty set rather than none, so `value()`
  // works even before `Init`.
  std::optional<OrderedSet<int>> _fr{std::in_place};
  std::optional<OrderedSet<int>> _ukt{std::in_place};
  std::optional<OrderedSet<int>> _ic{std::in_place};
};
