#pragma once

#include <vector>

#include "core/types/AccessoryType.h"
#include "engine/scene/Node.h"

class UIToggle;

/// The row of tabs over the gift list. Each stands for a filter: `None` is the plain gifts, `Everything`
/// is all that is owned, and any other is the accessories of exactly that type.
class CharaGiftTypeToggleGroup : public Component {
public:
  static constexpr AccessoryType Everything =
      AccessoryType::Hat | AccessoryType::Glasses | AccessoryType::Ribbon;

  /// The player switched to a tab.
  Signal<AccessoryType> onToggled;

  /// Turns that filter's tab on without telling anybody.
  void Select(AccessoryType filter);
  static bool Passes(int giftId, AccessoryType filter);

  void OnCreated() override;

private:
  std::vector<std::pair<AccessoryType, Handle<UIToggle>>> _toggles;
};
