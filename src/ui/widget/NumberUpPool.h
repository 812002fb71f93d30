#pragma once

#include "engine/kit/Theme.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class UIText;

/// A "+N" that pops up, rises and fades. Positions are in the world of its canvas.
class NumberUpUI : public Component {
public:
  Handle<UIText> text;

  void Show(int number);
  void Show(Vec3 position, int number);
  /// The position is to the label's left, or to its right.
  void ShowLeftAside(Vec3 position, int number) { ShowAside(position, number, 1); }
  void ShowRightAside(Vec3 position, int number) { ShowAside(position, number, -1); }

  void OnCreated() override;

private:
  void ShowAside(Vec3 position, int number, float direction);

  Tween _rise;
};

/// A ring of floating numbers, so that none is made while playing. Add it to a node under a canvas.
class NumberUpPool : public Component {
public:
  explicit NumberUpPool(int size = 10, Color color = Theme::Paper) : _objects(size), _color(color) {}

  NumberUpUI& Show(Vec3 position, int number) { return ShowNext(&NumberUpUI::Show, position, number); }
  NumberUpUI& ShowLeftAside(Vec3 position, int number) {
    return ShowNext(&NumberUpUI::ShowLeftAside, position, number);
  }
  NumberUpUI& ShowRightAside(Vec3 position, int number) {
    return ShowNext(&NumberUpUI::ShowRightAside, position, number);
  }

  // For developers: at the gauge's heart, and beside the coin.
  void ShowTest(int number);
  void ShowLeftTest(int number);

  void OnCreated() override;

private:
  NumberUpUI& ShowNext(void (NumberUpUI::*show)(Vec3, int), Vec3 position, int number);

  std::vector<Handle<NumberUpUI>> _objects;
  Color _color;
  size_t _currentIndex = 0;
};
