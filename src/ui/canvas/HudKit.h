#pragma once

#include "engine/kit/Kit.h"

/// Pieces that the parts of the room's interface share.
namespace hud {

/// A row on a paper pill, which lets presses through to the room.
kit::Widget Pill(kit::Widgets content, Color color = Theme::Paper);
/// The same, small, around one line of text.
kit::Widget Tag(std::string text = "", Color color = Theme::Paper);
/// A GaugeBar on such a pill. The bar begins `head` from the left, to leave room for an icon.
kit::Widget Meter(Color color, float head);
/// A padlock on its parent's bottom right corner.
kit::Widget LockMark();
/// The face of a button, which is paler while it is locked.
Color FaceColor(Color color, bool isUnlocked);
/// Keeps it out of the player's photos.
kit::Widget OffPhoto(const kit::Widget& widget);

/// Fades a group in or out, replacing a running fade. It takes presses only on its way in.
Tween Fade(FadeGroup& group, bool isShown, float seconds);
Tween Fill(GaugeBar& bar, float value, float seconds);
/// From 0 to 1; full when there is nothing to reach.
float Proportion(int value, int total);
/// With thousands separators.
std::string Grouped(int number);

}  // namespace hud
