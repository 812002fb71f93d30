#pragma once

#include "engine/kit/Kit.h"

namespace devtools {

/// A choice from a long list, stepped through with two arrows: a dropdown of a hundred characters would
/// not fit on a phone's screen.
class Picker : public Component {
public:
  /// The arrows are named `NAMEPrev` and `NAMENext`.
  static kit::Widget Make(const std::string& name);

  void SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& options() const { return _options; }
  /// Empty while there are none.
  std::string selected() const { return _options.empty() ? "" : _options[_index]; }
  int index() const { return _index; }
  void Step(int by);
  bool Select(std::string_view option);

  void OnCreated() override;

private:
  void Show();

  std::vector<std::string> _options;
  int _index = 0;
  Handle<UIText> _label;
};

}  // namespace devtools
