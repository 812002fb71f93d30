#include "ui/widget/Decorations.h"

#include "flow/boot/CharaImageAnim.h"

using namespace kit;

namespace Decorations {

Widget Moving(Widget widget, IdleMotion::Swing swing) {
  return Box({Box({std::move(widget)}).Add<IdleMotion>(swing)});
}

Widget Figure(std::string_view charaKey, float scale, float lag) {
  const Sprite picture = fmt::format("chara/{}", charaKey);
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

}  // namespace Decorations
