/*
 * Builds the pictures of three help entries and pairs each with the key of its text. Small helpers
 * place figures, icons and word cards by offsets from the centre, x to the right and y upwards,
 * and set many of them moving. A picture function gathers such pieces in one box, listed from back
 * to front. First, Vorla and Evolve hand these functions over by name, uncalled, along with a
 * title key.
 */
#include "activities/tutorial/HelpPages.h"

#include "core/text/Localize.h"
#include "ui/widget/Decorations.h"

using namespace kit;
using namespace Decorations;

namespace HelpPages {
namespace {

Widget Put(const Widget& widget, float x, float y) {
  return widget.At(Anchor::Center, x, y);
}

Widget Standing(std::string_view charaKey, float scale, float x, float y) {
  const Widget shadow = Image("effect/shadow").Scaled(scale).Tint({1, 1, 1, 0.6f});
  // The last argument of Figure follows from x, so figures side by side get different values: 150
  // / 370 = 0.41 at x = -250, but 670 / 370 = 1.81 at x = 270.
  return Put(Box({shadow, Figure(charaKey, scale, std::abs(x + 400) / 370)}), x, y);
}

Widget Floating(const Widget& widget, float x, float y) {
  // The lag comes from the position, so neighbours do not swing in step: the word at (-180, 205)
  // gets 25 / 500 = 0.05, the one at (175, 140) gets 0.63.
  return Put(Moving(widget, {.bob = 9, .rock = 3, .lag = (x + y) / 500}), x, y);
}

Widget Heart(float size, float x, float y) {
  return Floating(Icon("icon/heart", size), x, y);
}

/// Its tip is at that point.
Widget TappingFinger(float x, float y) {
  // Ring and finger share the period of 0.8; with different ones the ripple would drift away from
  // the taps.
  const Widget ripple = Put(Moving(Icon("effect/ring", 130), {.pulse = 0.2f, .period = 0.8f}), x, y);
  return Box({ripple, Put(Moving(Icon("icon/finger", 150), {.bob = 14, .period = 0.8f}), x + 22, y - 76)});
}

Widget Arrow(float x, float y) {
  return Floating(Icon("icon/next", 72), x, y);
}

Widget Rays(float x, float y) {
  return Put(Moving(Icon("effect/rays", 520).Tint(Theme::Sun), {.rock = 14, .period = 9}), x, y);
}

Widget LoveWord() {
  return WordCard(Localize("boot_word_love"), "icon/axis_love", Theme::Pink);
}
Widget DarkWord() {
  return WordCard(Localize("boot_word_dark"), "icon/axis_dark", Theme::Violet);
}
Widget CheerfulWord() {
  return WordCard(Localize("boot_word_cheerful"), "icon/axis_yoki", Theme::Sun);
}

Widget Newborn() {
  return Box({Rays(0, -60), Standing("01_L", 2, 0, -230), Floating(LoveWord(), -180, 205),
              Floating(CheerfulWord(), 175, 140)});
}

Widget Hearts() {
  const Widget gauge = Gauge().Width(600).With([](Node& node) {
    GaugeBar& bar = *node.Get<GaugeBar>();
    // The callback keeps a plain reference to the bar, which is valid only while the bar lives; so
    // the tween is started from the bar itself.
    bar.tween().Value(0.15f, 1, 3, [&bar](float value) { bar.value = value; }).SetLoops(Tween::Forever);
  });
  return Box({Put(gauge, 25, 220), Put(Icon("icon/heart", 110), -280, 220),
              Standing("01_L", 1.4f, -170, -240), Heart(84, -250, 60), Heart(70, -30, 100),
              Heart(76, 300, -190), Heart(140, 160, 20), TappingFinger(165, 5)});
}

Widget Meal() {
  return Box({Floating(LoveWord(), -120, 210), Floating(DarkWord(), 130, 95),
              Floating(CheerfulWord(), 70, -25), Standing("01_L", 1.4f, -220, -255),
              TappingFinger(200, -45)});
}

Widget Flavours() {
  struct Flavour {
    const char *mark, *charaKey;
    Vec2 place;
  };
  constexpr Flavour All[] = {{"icon/axis_love", "02_L", {-250, 40}},
                             {"icon/axis_dark", "03_D", {10, 40}},
                             {"icon/axis_majime", "02_M", {270, 40}},
                             {"icon/axis_yoki", "02_Y", {-120, -250}},
                             {"icon/axis_cool", "02_C", {160, -250}}};
  Widgets picture;
  for (const auto& [mark, charaKey, place] : All) {
    picture.push_back(Standing(charaKey, 0.85f, place.x, place.y));
    // The mark is placed from its figure: for the figure at (-250, 40) it goes to (-345, 225).
    picture.push_back(Floating(Icon(mark, 80), place.x - 95, place.y + 185));
  }
  return Box(std::move(picture));
}

Widget Diets() {
  return Box({Floating(LoveWord(), -190, 140), Arrow(60, 140), Standing("03_L", 1, 235, 40),
              Floating(DarkWord(), -190, -150), Arrow(60, -150), Standing("03_D", 1, 235, -260)});
}

Widget Growth() {
  // The three figures share y = -150 while their scale grows from 0.8 through 0.9 to 1.15; the
  // rays share the last one's x.
  return Box({Rays(215, -20), Standing("01_L", 0.8f, -325, -150), Arrow(-228, -90),
              Standing("02_Y", 0.9f, -105, -150), Arrow(15, -90), Standing("04_Y", 1.15f, 215, -150)});
}

Widget Graduation() {
  return Box({Rays(0, 10), Standing("05_MM", 0.85f, -255, -110), Standing("05_CC", 0.85f, 255, -110),
              Standing("05_LL", 1, 0, -60), Standing("01_L", 1.1f, 0, -275), Heart(60, -140, -190),
              Heart(48, 135, -210)});
}

}  // namespace

HelpPage First() {
  return {"help_first_title", {{Newborn, "help_first_0"}, {Hearts, "help_first_1"}, {Meal, "help_first_2"}}};
}

HelpPage Vorla() {
  return {"help_vorla_title", {{Flavours, "help_vorla_0"}, {Diets, "help_vorla_1"}}};
}

HelpPage Evolve() {
  return {"help_evolve_title", {{Growth, "help_evolve_0"}, {Graduation, "help_evolve_1"}}};
}

}  // namespace HelpPages
