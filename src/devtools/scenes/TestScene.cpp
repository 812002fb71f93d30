#include "devtools/scenes/TestScene.h"

#include <charconv>

#include "ui/CanvasOrder.h"

namespace {

struct Frame {
  /// From the top of the screen.
  float top, controlsHeight;
  /// The log's, and its distance from the bottom.
  float logHeight, bottom;
};

constexpr Frame PaperFrame{0, 1040, 660, 24};
/// Below the room's header and above its menu bar.
constexpr Frame RoomFrame{300, 420, 680, 300};
/// The middle of the screen left to the world.
constexpr Frame StageFrame{0, 300, 520, 24};

}  // namespace

void TestScene::BuildScreen(std::string title, kit::Widgets controls, Backdrop backdrop) {
  using namespace kit;
  const Frame frame = backdrop == Backdrop::Paper  ? PaperFrame
                      : backdrop == Backdrop::Room ? RoomFrame
                                                   : StageFrame;
  // The world objects of a test hang beside the screen, not on its canvas's layer.
  screen = node().AddChild("screen");
  screen->Add<Canvas>(CanvasOrder::State);
  if (backdrop == Backdrop::Paper) Sheet(Theme::Cream).Build(*screen);
  const Widget list = Scroll("controls", Column(std::move(controls)).Spacing(18).Padding(32, 24));
  Widget heading = Title(std::move(title)).Height(110);
  Widget panel = list.Height(frame.controlsHeight);
  if (backdrop != Backdrop::Paper) {
    heading = Box({heading}).Height(110).Plated(Theme::Paper, 40);
    panel = panel.Plated(Theme::Paper, 40);
  } else {
    panel = panel.Backed(Theme::Paper, 40);
  }
  Column({heading, panel}).Padding(40, 20).Spacing(12).AlongTop(frame.top).Build(*screen);
  Node& logArea = Box().Height(frame.logHeight).AlongBottom(frame.bottom, 24).Build(*screen);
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
