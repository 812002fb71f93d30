/*
 * Wraps widgets in idle movement and builds picture pieces from them. Breathing and Rocking attach
 * a Wave that sets the scale or angle each frame, while Moving leaves the work to IdleMotion.
 * Figure joins such movement to a blinking picture.
 */
#include "ui/widget/Decorations.h"

#include <numbers>

#include "flow/boot/CharaImageAnim.h"

using namespace kit;

namespace Decorations {
namespace {

/// Hands a sine wave to a function every frame.
class Wave : public Component {
public:
  using Apply = std::function<void(Node&, float)>;

  Wave(float period, Apply apply) : _period(period), _apply(std::move(apply)) {}

  // With a period of 4, the function gets 0 at time 0, 1 at time 1 and -1 at time 3.
  void OnFrame() override {
    _apply(node(), static_cast<float>(std::sin(Time::now() * 2 * std::numbers::pi / _period)));
  }

private:
  float _period;
  Apply _apply;
};

}  // namespace

Widget Moving(Widget widget, IdleMotion::Swing swing) {
  // IdleMotion overwrites its node's place, angle and scale, so it sits on the inner box and the
  // outer one stays free for the caller to place.
  return Box({Box({std::move(widget)}).Add<IdleMotion>(swing)});
}

Widget Breathing(const Widget& widget, float amount, float period) {
  return widget.Add<Wave>(
      period, Wave::Apply([=](Node& node, float wave) { node.SetLocalScale(1 + amount * wave); }));
}

Widget Rocking(const Widget& widget, float degrees, float period) {
  return widget.Add<Wave>(period,
                          Wave::Apply([=](Node& node, float wave) { node.SetAngle(degrees * wave); }));
}

Widget Figure(std::string_view charaKey, float scale, float lag) {
  const Sprite picture = fmt::format("chara/{}", charaKey);
  // The lag also lengthens the wait before the single blink frame: lag 0 gives 14 plain frames and
  // lag 1 gives 23, so figures with different lags do not blink together.
  std::vector frames(14 + RoundToInt(lag * 9), picture);
  frames.push_back(picture.Variant("blink"));
  const Widget body = Image(picture).Pivot(picture.pivot()).Scaled(scale).With([frames](Node& node) {
    node.Add<CharaImageAnim>(frames, 0.2f).Play();
  });
  return Moving(body, {.rock = 1.5f, .breath = 0.025f, .lag = lag});
}

Widget WordCard(std::string word, Sprite mark, Color color) {
  return Row({Icon(std::move(mark), 60), Label(std::move(word), 38).Heavy()})
      .Spacing(12)
      .Padding({22, 14, 34, 20})
      .Plated(Lerp(color, Theme::White, 0.7f), Theme::Round, Theme::Lip)
      .Edit<Plate>([](Plate& plate) { plate.SetCatchesPresses(false); });
}

std::vector<Color> FestiveColors() {
  return {Theme::Heart, Theme::Violet, Theme::Mint, Theme::Sun, Theme::Sky};
}

}  // namespace Decorations
