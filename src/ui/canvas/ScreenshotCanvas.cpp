#include "ui/canvas/ScreenshotCanvas.h"

#include "ui/canvas/HudKit.h"

using namespace kit;

void ScreenshotCanvas::OnCreated() {
  // Just inside the bottom edge of what a photo keeps of the screen.
  constexpr Vec2 Corner{1, 0.2f};
  const Widget stamp =
      hud::Pill({Icon("icon/vorla", 56), Label("", 36).Heavy().OneLine().Bind(dateTextUI)}).Height(84);
  Box({stamp.At(Corner, -32, 20).Pivot(Anchor::BottomRight).Turned(2)})
      .Named("photoStamp")
      .Fill()
      .Hidden()
      .Become(node());
}
