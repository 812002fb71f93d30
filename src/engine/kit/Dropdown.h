#pragma once

#include "engine/kit/PressButton.h"
#include "engine/text/UIText.h"

/// A button that shows one of several texts and unfolds the others, named "option0", "option1", ...
class Dropdown : public Component {
public:
  Signal<int> onValueChanged;

  explicit Dropdown(std::vector<std::string> options) : _options(std::move(options)) {}

  int value() const { return _value; }
  void SetValueWithoutEvent(int index);

  void OnCreated() override;
  void OnDisabled() override { Fold(); }

private:
  void Unfold();
  void Fold();
  void Choose(int index);

  std::vector<std::string> _options;
  Handle<Node> _list;
  int _value = 0;
};
