#pragma once

#include "engine/kit/Kit.h"
#include "ui/widget/IdleMotion.h"

/// Pieces for screens that are mostly picture. None of them catches presses.
namespace Decorations {

/// A sizeless point around which the widget moves.
kit::Widget Moving(kit::Widget widget, IdleMotion::Swing swing);
/// A character that breathes and blinks, standing on that point.
kit::Widget Figure(std::string_view charaKey, float scale = 1, float lag = 0);
/// A word on its card, with the mark of its temperament.
kit::Widget WordCard(std::string word, Sprite mark, Color color);

}  // namespace Decorations
