#pragma once

#include "engine/base/DateTime.h"
#include "engine/kit/Kit.h"

/// The time an event has left, as its screens and buttons show it: a clock that turns amber in the last week
/// and red on the last day, and the days or hours beside it.
namespace EventLeftDays {

inline const Sprite authored = "icon/clock";
inline const Sprite close = "icon/clock_close";
inline const Sprite final = "icon/clock_final";

/// Until the end of the held event's schedule row; zero without one.
TimeSpan OfHeldEvent();
/// The clock for that much time left: whole days, truncated toward zero, decide.
Sprite SpriteFor(TimeSpan left);
void Show(UIText& text, UIImage& image, TimeSpan left);

/// The ribbon that carries an event screen's title and its time left.
kit::Widget TitleRibbon(Handle<UIText>& title, Handle<UIImage>& image, Handle<UIText>& text);

}  // namespace EventLeftDays
