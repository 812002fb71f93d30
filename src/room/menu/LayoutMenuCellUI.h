#pragma once

#include "core/tables/FurnitureInfo.h"
#include "ui/menu/MenuCellUI.h"

/// One owned piece in the furniture menu, with how many of it are spare.
class LayoutMenuCellUI : public MenuCellUI {
public:
  const FurnitureInfo* info = nullptr;
  std::function<void(LayoutMenuCellUI&, bool isOn)> onToggled;

  using MenuCellUI::Setup;
  void Setup(const FurnitureInfo& row);
  void UpdateSizeText(int spare, int owned) { _sizeText->SetText(fmt::format("{}/{}", spare, owned)); }

  void OnToggle(bool isOn) override;
  void OnCreated() override;

private:
  Handle<UIText> _sizeText;
};
