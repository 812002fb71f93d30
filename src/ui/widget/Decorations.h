#pragma once

#include "engine/kit/Kit.h"
#include "ui/widget/IdleMotion.h"

/// Idle motion for any widget, and pieces for screens that are mostly picture.
namespace Decorations {

/// A sizeless point around which the widget moves.
kit::Widget Moving(kit::Widget widget, IdleMotion::Swing swing);
/// Left where it is, it swells and shrinks by that share, for ever.
kit::Widget Breathing(const kit::Widget& widget, float amount, float period);
/// Left where it is, it rocks by that many degrees each way, for ever.
kit::Widget Rocking(const kit::Widget& widget, float degrees, float period);

/// A character that breathes and blinks, standing on that point.
kit::Widget Figure(std::string_view charaKey, float scale = 1, float lag = 0);
/// A word on its card, with the mark of its temperament.
kit::Widget WordCard(std::string word, Sprite mark, Color color);
/// The colours of confetti.
std::vector<Color> FestiveColors();

}  // namespace Decorations
