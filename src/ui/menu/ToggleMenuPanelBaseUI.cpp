/*
 * Runs a tabbed panel: Setup wires every tab to OnMainToggled, and currentMainIndex names the one
 * page that is active. Pages may share a single scroll content, so each can store its offset on
 * leaving and restore it on entering.
 */
#include "ui/menu/ToggleMenuPanelBaseUI.h"

#include "core/util/NodeExtensions.h"
#include "flow/main/Main.h"

void InnerPanelBaseUI::Setup(Main& controller) {
  main = controller;
}

void InnerPanelBaseUI::StoreScrollPos() {
  if (scrollContent) lastScrollPos = scrollContent->anchoredPosition().y;
}

void InnerPanelBaseUI::RestoreScrollPos() {
  if (scrollContent) SetAnchoredPositionY(*scrollContent, ignoreLastPos ? 0 : lastScrollPos);
}

bool ToggleMenuPanelBaseUI::Setup() {
  // Returns true on the first call only, so that a subclass can tell when to do its own one-time
  // work.
  if (std::exchange(_isSetup, true)) return false;
  for (int i = 0; i < std::ssize(mainToggles); ++i)
    Listen(mainToggles[i]->onValueChanged, [this, i](bool isOn) { OnMainToggled(isOn, i); });
  for (const Handle<InnerPanelBaseUI>& page : innerPanels) {
    page->Setup(main());
    if (scroll) page->scrollContent = scroll->content;
  }
  return true;
}

void ToggleMenuPanelBaseUI::OnActivate() {
  Setup();
  if (ignoreLastIndex) currentMainIndex = 0;
  for (int i = 0; i < std::ssize(innerPanels); ++i) innerPanels[i]->node().SetActive(i == currentMainIndex);
  // With the event, OnMainToggled could run too and activate the page a second time.
  mainToggles.at(currentMainIndex)->SetOnWithoutEvent(true);
  innerPanels.at(currentMainIndex)->OnActivate();
}

void ToggleMenuPanelBaseUI::OnDeactivate() {
  for (const Handle<InnerPanelBaseUI>& page : innerPanels) page->OnDeactivate();
}

void ToggleMenuPanelBaseUI::OnMainToggled(bool isOn, int index) {
  if (!isOn) return;
  if (scroll) scroll->JumpTo(scroll->offset());
  InnerPanelBaseUI& left = *innerPanels.at(currentMainIndex);
  // The old page leaves before the new one enters: both may use the same scroll content, and the
  // old offset must be stored before the new page moves it.
  left.OnDeactivate();
  left.node().SetActive(false);
  InnerPanelBaseUI& entered = *innerPanels.at(currentMainIndex = index);
  entered.node().SetActive(true);
  entered.OnActivate();
}
