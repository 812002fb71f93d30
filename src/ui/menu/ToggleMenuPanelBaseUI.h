#pragma once

#include "ui/menu/EachMenuPanelUI.h"

/// One page of a tabbed panel. It keeps its place in the scroll area that all pages share.
class InnerPanelBaseUI : public Component {
public:
  Handle<Main> main;
  /// Opens at the top every time.
  bool ignoreLastPos = false;
  Handle<Node> scrollContent;

  virtual void Setup(Main& controller);
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}

protected:
  /// For pages that scroll: the first on deactivation, the second on activation.
  void StoreScrollPos();
  void RestoreScrollPos();

  float lastScrollPos = 0;
};

/// A panel with a row of tabs and a page for each. It reopens on the tab that it was left on.
class ToggleMenuPanelBaseUI : public EachMenuPanelUI {
public:
  /// Optional.
  Handle<ScrollView> scroll;
  /// Reopens on the first tab instead.
  bool ignoreLastIndex = false;
  std::vector<Handle<PressToggle>> mainToggles;
  std::vector<Handle<InnerPanelBaseUI>> innerPanels;
  int currentMainIndex = 0;

  bool Setup() override;
  void OnActivate() override;
  void OnDeactivate() override;
  virtual void OnMainToggled(bool isOn, int index);

private:
  bool _isSetup = false;
};
