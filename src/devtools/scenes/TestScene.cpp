#include "devtools/scenes/TestScene.h"

#include <charconv>

#include "ui/CanvasOrder.h"

namespace {

constexpr float ControlsHeight = 1040;

}  // namespace

void TestScene::BuildScreen(std::string title, kit::Widgets controls) {
  using namespace kit;
  node().Add<Canvas>(CanvasOrder::State);
  Sheet(Theme::Cream).Build(node());
  const Widget list = Scroll("controls", Column(std::move(controls)).Spacing(18).Padding(32, 24));
  Column({Title(std::move(title)).Height(110), list.Height(ControlsHeight).Backed(Theme::Paper, 40)})
      .Padding(40, 20)
      .Spacing(12)
      .AlongTop()
      .Build(node());
  Node& logArea = Box().Fill({24, ControlsHeight + 190, 24, 24}).Build(node());
  // Under the popups that a test opens.
  logWindow = logArea.AddChild("log").Add<LogDebugger>(CanvasOrder::State + 1);
  logWindow->Maximize();
  logWindow->Enable();
}

std::optional<int> TestScene::NumberOf(const Handle<InputField>& field) {
  const std::string text = field->text();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

namespace kit {

Widget TestButton(std::string name, std::string text, Action action) {
  return Button(std::move(name), std::move(text), Style::Quiet).Height(104).OnClick(std::move(action));
}

Widget TestField(std::string name, std::string placeholder, Handle<InputField>& field) {
  return Field(std::move(name), std::move(placeholder)).Height(104).Bind(field);
}

}  // namespace kit
