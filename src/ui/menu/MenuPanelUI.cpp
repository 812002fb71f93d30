/*
 * Places each added panel under a common holder and switches between them through one current
 * index, which is None while nothing is open.
 */
#include "ui/menu/MenuPanelUI.h"

void MenuPanelUI::Adopt(EachMenuPanelUI& panel, int index) {
  panels.at(index) = panel;
  // It hangs from the holder's bottom edge, so anchored y 0 is out of sight.
  Node& sheet = panel.node();
  sheet.SetAnchors({0, 0}, {1, 0});
  sheet.SetPivot(kit::Anchor::Top);
  sheet.SetSizeDelta({0, panel.menuHeight});
  panel.HideInstantly();
}

void MenuPanelUI::Setup() {
  if (std::exchange(_isSetup, true)) return;
  for (const Handle<EachMenuPanelUI>& panel : panels) {
    if (!panel) continue;
    panel->Setup();
    panel->OnDeactivate();
    panel->HideInstantly();
  }
}

void MenuPanelUI::SwitchMenu(int index) {
  // Hide must come first: it finds the open panel through the old index and then resets that
  // index.
  Hide();
  _currentIndex = index;
  panels.at(index)->Show();
}

void MenuPanelUI::Hide() {
  if (const Handle<EachMenuPanelUI> open = currentPanel()) open->Hide();
  _currentIndex = MenuIndex::None;
}
