/*
 * Keeps an index into a list of strings and rewrites the label after each change. The arrows go
 * through Step, code that knows the wanted text through Select.
 */
#include "devtools/debug/Picker.h"

namespace devtools {

kit::Widget Picker::Make(const std::string& name) {
  return kit::Box().Named(name).Height(96).Add<Picker>();
}

void Picker::OnCreated() {
  using namespace kit;
  const std::string name = node().name;
  Row({Button(name + "Prev", "<", Style::Quiet).Width(120).OnClick([this] { Step(-1); }),
       Label().OneLine().Grow().Bind(_label),
       Button(name + "Next", ">", Style::Quiet).Width(120).OnClick([this] { Step(1); })})
      .Spacing(12)
      .Fill()
      .Build(node());
  Show();
}

void Picker::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  _index = 0;
  Show();
}

void Picker::Step(int by) {
  if (_options.empty()) return;
  const int count = static_cast<int>(_options.size());
  // The remainder of a negative number is negative in C++, so the count is added before the second
  // remainder: with 5 options, a step of -1 from 0 gives (-1 + 5) % 5 = 4.
  _index = ((_index + by) % count + count) % count;
  Show();
}

bool Picker::Select(std::string_view option) {
  const auto found = std::ranges::find(_options, option);
  // An unknown option leaves the selection as it was.
  if (found == _options.end()) return false;
  _index = static_cast<int>(found - _options.begin());
  Show();
  return true;
}

void Picker::Show() {
  if (_label)
    _label->SetText(_options.empty() ? "-"
                                     : fmt::format("{} ({}/{})", selected(), _index + 1, _options.size()));
}

}  // namespace devtools
