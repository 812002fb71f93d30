#pragma once

#include "engine/kit/Dropdown.h"
#include "engine/kit/GaugeBar.h"
#include "engine/kit/PressButton.h"
#include "engine/kit/Widget.h"
#include "engine/tween/Tweener.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"

/// The pieces that every screen is made of; docs/widget-kit.png shows them. A screen is one expression:
///
///     Dialog("yesNo", {Title().Bind(header), Body().Bind(content),
///                      Row({Button("no", no, Style::Quiet), Button("yes", yes)})}).Become(node());
///
/// Whatever a player can touch takes a name first: play scripts find it by that.
namespace kit {

/// What a button is for, and so its colour.
enum class Style { Primary, Quiet, Accent, Danger };

// Containers.
/// Holds children that place themselves with At or Fill; the others lie at its centre.
Widget Box(Widgets children = {});
Widget Row(Widgets children);
Widget Column(Widgets children);
Widget Grid(int columns, Vec2 cellSize, Widgets children = {});
/// Takes up what is left of a row or column.
Widget Spacer();
Widget Gap(float length);
/// A column on paper.
Widget Panel(Widgets children);
/// A popup's window: a panel of the standard width, as tall as its content.
Widget Dialog(std::string name, Widgets children);
/// A ScrollView over `content`. Give it a size, Grow or Fill.
Widget Scroll(std::string name, Widget content, Axis axis = Axis::Vertical);

// Words and pictures. None of them catches presses.
Widget Label(std::string text = "", float size = Theme::BodyText);
Widget Title(std::string text = "");
Widget Body(std::string text = "");
/// Small print.
Widget Note(std::string text = "");
/// At its own size, unless given another, which it fits into undistorted.
Widget Image(Sprite sprite);
Widget Icon(Sprite sprite = {}, float size = 72);
/// Fills its parent with a plain colour.
Widget Sheet(Color color);
/// A dialog's veil over the whole screen: a sheet behind which the picture holds still while it shows
/// (`Drawable::isVeil`). A sheet that only darkens a scene that goes on moving is a plain `Sheet`.
Widget Veil(Color color);
Widget Divider();
/// A red dot on its parent's top right corner.
Widget Badge();
/// A GaugeBar.
Widget Gauge(Color color = Theme::Heart);

// Controls.
/// A PressButton pill.
Widget Button(std::string name, std::string text, Style style = Style::Primary);
/// The same around a row of anything, such as an icon and a price.
Widget ButtonOf(std::string name, Widgets content, Style style = Style::Primary);
/// A PressButton disc.
Widget IconButton(std::string name, Sprite icon, Color color = Theme::Paper, float size = 112);
/// A PressToggle pill; put a ToggleGroup on the row around several.
Widget Tab(std::string name, std::string text);
Widget TabOf(std::string name, Widgets content);
/// A SwitchToggle.
Widget Switch(std::string name, bool isOn = false);
/// An InputField.
Widget Field(std::string name, std::string placeholder = "", int characterLimit = 0);
/// A Dropdown.
Widget Select(std::string name, std::vector<std::string> options);

}  // namespace kit
