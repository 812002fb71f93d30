#pragma once

#include "engine/kit/Kit.h"

/// One line of a wheel, which shrinks and pales away from the middle.
class ScrollNumberCell : public Component {
public:
  int index = 0;

  void UpdateContent(std::string_view text) { node().Get<UIText>()->SetText(text); }
  /// In lines from the middle.
  void UpdatePosition(float position);
};

/// A wheel of texts that always rests on one. Drag it, roll it, tap a line, or use the arrows.
class FTextScrollView : public Component {
public:
  std::function<void(int)> onIndexChanged;

  /// An arrow moves it so many lines.
  explicit FTextScrollView(int arrowStride) : _arrowStride(arrowStride) {}

  void UpdateData(std::vector<std::string> texts);
  /// Without animation.
  void SelectCell(int index);
  const std::string& currentText() const { return _texts.at(_selectedIndex); }

  void OnCreated() override;
  void OnLateFrame() override;

private:
  void UpdateSelection(int index);
  void GlideToCell(int index);

  std::vector<std::string> _texts;
  std::array<Handle<ScrollNumberCell>, 7> _cells;
  Handle<ScrollView> _scroller;
  int _selectedIndex = -1;
  /// Where the arrows have sent it, so that quick presses add up.
  int _goalIndex = 0;
  int _arrowStride;
};
