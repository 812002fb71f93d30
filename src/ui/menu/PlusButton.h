#pragma once

#include "engine/kit/Kit.h"

/// The small disc that offers more of something. It has the name of its node.
class PlusButton : public Component {
public:
  /// An inactive one pales and does not answer.
  void SetActive(bool isActive) { _button->interactable = isActive; }
  /// Each call adds one more action.
  void SetOnclick(Action action) { Listen(_button->onClick, std::move(action)); }

  void OnCreated() override {
    kit::IconButton(node().name, "icon/plus", Theme::Mint, 64).Bind(_button).Become(node());
  }

private:
  Handle<PressButton> _button;
};
