#pragma once

#include <array>

#include "ui/menu/EachMenuPanelUI.h"

/// The places of the bottom bar's buttons and of their panels.
namespace MenuIndex {
inline constexpr int None = -1, List = 0, Friend = 1, Furniture = 2, Shop = 3, Fortune = 4, Mission = 5;
inline constexpr int Count = 6;
/// The lessons' panel has no button of its own on the bar.
inline constexpr int Training = 6, PanelCount = 7;
}  // namespace MenuIndex

/// Holds the menu's panels and keeps at most one open. A menu without a panel gets no button.
class MenuPanelUI : public Component {
public:
  std::array<Handle<EachMenuPanelUI>, MenuIndex::PanelCount> panels;

  /// Readies and closes every panel, the first time only.
  void Setup();
  void SwitchMenu(int index);
  void Hide();

  int currentIndex() const { return _currentIndex; }
  Handle<EachMenuPanelUI> currentPanel() const { return _currentIndex < 0 ? nullptr : panels[_currentIndex]; }
  /// Empty unless the panel there is a `T`.
  template <class T>
  Handle<T> PanelAt(int index) const {
    return panels.at(index).As<T>();
  }

  template <class T>
  T& AddPanel(int index, std::string name) {
    T& panel = node().AddChild(std::move(name)).Add<T>();
    Adopt(panel, index);
    return panel;
  }

private:
  void Adopt(EachMenuPanelUI& panel, int index);

  int _currentIndex = MenuIndex::None;
  bool _isSetup = false;
};
