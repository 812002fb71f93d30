#pragma once

#include "core/save/data/OneCharaData.h"
#include "engine/kit/Kit.h"

/// One character in a list, named "pal<idx>".
class ListMenuCellUI : public Component {
public:
  static constexpr Vec2 Size{232, 270};
  using Callback = std::function<void(std::shared_ptr<OneCharaData>)>;

  void Setup(std::shared_ptr<OneCharaData> data);
  void SetCallback(Callback onPressed) { _onPressed = std::move(onPressed); }
  void OnPressed();

  void OnCreated() override;
  void OnFrame() override;

private:
  std::shared_ptr<OneCharaData> _data;
  Callback _onPressed;
  Handle<UIImage> _iconImage;
  Handle<UIText> _nameText;
  Handle<Node> _mainLabel, _shoppingLabel;
};

/// How many there are out of how many fit; the count turns red when it is full.
class ListSizeCardUI : public Component {
public:
  void UpdateUI(int count, int capacity);

  void OnCreated() override;

private:
  Handle<UIText> _numerText, _denomText;
};

/// Makes the toggle on its node stand for a personality type.
class ListMenuSubHeaderToggleUI : public Component {
public:
  ParamType paramType;

  explicit ListMenuSubHeaderToggleUI(ParamType type) : paramType(type) {}

  bool isOn() const { return node().Get<UIToggle>()->isOn(); }
  /// Runs when it is turned on.
  void SetCallback(std::function<void(ParamType)> callback) { _callback = std::move(callback); }
  void OnToggled(bool isTurnedOn);

  void OnCreated() override;

private:
  std::function<void(ParamType)> _callback;
};
