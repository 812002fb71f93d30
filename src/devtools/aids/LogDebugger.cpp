/*
 * Builds the log window's widgets, binds them to handles inherited from the base class, and then
 * sets the starting state through the base's own methods.
 */
#include "devtools/aids/LogDebugger.h"

#include "engine/kit/Kit.h"

void LogDebugger::OnCreated() {
  using namespace kit;
  node().Add<Canvas>(_order);
  node().Stretch();
  const Widget text = Label("", Theme::SmallestText)
                          .Left()
                          .TextColor(Theme::Paper)
                          .Edit<UIText>([](UIText& label) {
                            // Long logs keep their letter size; what overflows is cut off by the
                            // clipped box.
                            label.shrinkToFit = false;
                            label.verticalAlign = VerticalAlign::Top;
                          })
                          .Fill(Insets::All(20))
                          .Bind(textUI);
  const Widget sizeButton = Button("logSize", "", Style::Quiet)
                                .OneLine()
                                .Size(240, 90)
                                .At(Anchor::TopRight, -12, -12)
                                .OnClick([this] { OnMMButtonClick(); });
  Box({text, sizeButton.Bind(minButtonText)})
      .Named("logWindow")
      .Plated(Theme::Ink.WithAlpha(0.88f), 24)
      .Clipped()
      .Bind(rect)
      .Build(node());
  // These come after Build, once the widgets they act on exist. Minimize follows Show, so the
  // window ends up both visible and small.
  Setup();
  Show();
  Minimize();
}
