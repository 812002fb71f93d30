#pragma once

#include "core/tables/TrainingInfo.h"
#include "ui/menu/EachMenuPanelUI.h"
#include "ui/menu/MenuCellUI.h"

class MenuUpperInfo;
struct PlayData;

/// One lesson of the menu, with its price.
class TrainingMenuCellUI : public MenuCellUI {
public:
  Handle<UIText> coinTextUI;

  explicit TrainingMenuCellUI(TrainingType type) : _type(type) {}

  /// Looked up each time, since the tables are read again when the language changes.
  const TrainingInfo& trainingInfo() const;
  using MenuCellUI::Setup;
  void Setup(bool isLocked);
  void AddOnValueChangedCallback(std::function<void(bool)> callback);

  void OnCreated() override;

private:
  TrainingType _type;
  std::vector<std::function<void(bool)>> _callbacks;
};

/// The lessons on offer. Choosing one shows its details and its price; paying starts it.
class TrainingMenuPanelUI : public EachMenuPanelUI {
public:
  std::vector<Handle<TrainingMenuCellUI>> buttons;
  Handle<MenuUpperInfo> menuUpperInfo;

  void OnCreated() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnToggled(int index, bool isOn);
  void OnPurchaseClicked(TrainingType type);

  PlayData& play() const;

private:
  Routine<> playSelect(TrainingType type);
};
