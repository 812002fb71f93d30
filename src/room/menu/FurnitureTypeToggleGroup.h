#pragma once

#include "core/types/FurnitureType.h"
#include "engine/kit/Kit.h"

/// A tab for one kind of furniture, or for several at once.
class FurnitureTypeToggle : public Component {
public:
  using Callback = std::function<void(FurnitureType)>;

  const FurnitureType furnitureType;

  FurnitureTypeToggle(FurnitureType type, Sprite icon) : furnitureType(type), _icon(std::move(icon)) {}

  bool isOn() const { return _toggle->isOn(); }
  void SetOnWithoutEvent() { _toggle->SetOnWithoutEvent(true); }
  /// Runs when it is turned on.
  void SetCallback(Callback callback) { _callback = std::move(callback); }

  void OnCreated() override;

private:
  Sprite _icon;
  Handle<UIToggle> _toggle;
  Callback _callback;
};

/// The row of tabs above a list of furniture. Exactly one is on.
class FurnitureTypeToggleGroup : public Component {
public:
  std::vector<Handle<FurnitureTypeToggle>> toggles;
  Handle<FurnitureTypeToggle> defaultToggle;

  void Setup();
  Handle<FurnitureTypeToggle> activeToggle() const;
  bool isAnyActive() const { return static_cast<bool>(activeToggle()); }

  void OnCreated() override;
};
