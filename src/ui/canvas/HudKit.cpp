/*
 * Builds the small widgets that the room's interface shares, along with helpers for fades, gauges
 * and numbers. Pill, Tag and Meter all switch off press catching on their plates, so a new plate
 * that lies over the room should do the same.
 */
#include "ui/canvas/HudKit.h"

#include "core/text/TextFormat.h"
#include "room/photo/ScreenshotFlow.h"

using namespace kit;

namespace hud {
namespace {

void LetPressesThrough(Plate& plate) {
  plate.SetCatchesPresses(false);
}

}  // namespace

Widget Pill(Widgets content, Color color) {
  return Row(std::move(content))
      .Spacing(10)
      .Padding({20, 0, 24, Theme::Lip - 2})
      .Plated(color, Theme::Round, Theme::Lip - 2)
      .Edit<Plate>(LetPressesThrough);
}

Widget Tag(std::string text, Color color) {
  return Row({Label(std::move(text), Theme::SmallestText).Heavy().OneLine()})
      .Padding(18, 0)
      .Height(50)
      .Plated(color, Theme::Round)
      .Edit<Plate>(LetPressesThrough);
}

Widget Meter(Color color, float head) {
  const Widget shine = Box().Backed(Theme::White.WithAlpha(0.45f), 4).Height(8).AlongTop(7, 16);
  // The bar's parts can be reached only once the gauge is built, so the inset, the cream track and
  // the shine are added in With. The shine is built as a child of the bar itself.
  return Gauge(color).Height(74).Tint(Theme::Paper).Edit<Plate>(LetPressesThrough).With([=](Node& node) {
    node.Get<Plate>()->SetLip(Theme::Lip - 2);
    Node& bar = node.Get<GaugeBar>()->bar->node();
    bar.parent()->Stretch({head, 14, 14, 20});
    Plate::AddShape(*bar.parent(), Theme::Cream, Theme::Round);
    shine.Build(bar);
  });
}

Widget LockMark() {
  return Icon("icon/lock", 56).At(Anchor::BottomRight, 8, -4);
}

Color FaceColor(Color color, bool isUnlocked) {
  return isUnlocked ? color : Lerp(color, Theme::Paper, 0.55f);
}

Widget OffPhoto(const Widget& widget) {
  return widget.With([](Node& node) { node.tag = ScreenshotFlow::HiddenTag; });
}

Tween Fade(FadeGroup& group, bool isShown, float seconds) {
  // Switched at once, not at the end of the tween, so a group that is fading out stops taking
  // presses immediately.
  group.blocksRaycasts = isShown;
  // Two running fades would both write the group's alpha.
  Tweens::Kill(group);
  return group.tween().Fade(group, isShown ? 1 : 0, seconds);
}

Tween Fill(GaugeBar& bar, float value, float seconds) {
  const auto set = [](GaugeBar& target, float now) { target.value = now; };
  return bar.tween().Property(bar, &GaugeBar::value, set, value, seconds);
}

float Proportion(int value, int total) {
  // 3 of 4 gives 0.75, and 5 of 4 is held to 1.
  return total == 0 ? 1 : Clamp01(static_cast<float>(value) / static_cast<float>(total));
}

std::string Grouped(int number) {
  // 1234567 becomes 1,234,567.
  return FormatText("{0,number,#,##0}", std::array{FormatArg(number)});
}

}  // namespace hud
