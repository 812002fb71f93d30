#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/sound/Sound.h"

/// The colours, sizes and sounds that every screen shares. Lengths are canvas units.
namespace Theme {

inline constexpr Color Ink = Color::Hex(0x4A3047);
inline constexpr Color SoftInk = Color::Hex(0x94788C);
inline constexpr Color Paper = Color::Hex(0xFFF8EC);
inline constexpr Color Cream = Color::Hex(0xF8E6CC);
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Muted = Color::Hex(0xDDD0CF);
inline constexpr Color Clear = {1, 1, 1, 0};
inline constexpr Color Heart = Color::Hex(0xFF6F91);
inline constexpr Color Alert = Color::Hex(0xF0525F);
inline constexpr Color Peach = Color::Hex(0xFFB89E);

// The five temperaments, and their shades.
inline constexpr Color Pink = Color::Hex(0xFF9DB5), DeepPink = Color::Hex(0xE86F92);
inline constexpr Color Violet = Color::Hex(0xA891E0), DeepViolet = Color::Hex(0x7F66C2);
inline constexpr Color Mint = Color::Hex(0x7FD3B0), DeepMint = Color::Hex(0x4FB08C);
inline constexpr Color Sun = Color::Hex(0xFFD45E), DeepSun = Color::Hex(0xF0A93B);
inline constexpr Color Sky = Color::Hex(0x86C5F4), DeepSky = Color::Hex(0x569FDD);

inline constexpr float SmallText = 32, BodyText = 40, ButtonText = 44, TitleText = 54, HugeText = 72;
/// No text shrinks below this.
inline constexpr float SmallestText = 30;

inline constexpr float Outline = 6;
/// The ink edge below a button, which it sinks onto.
inline constexpr float Lip = 8;
inline constexpr float Corner = 48;
/// A corner radius that makes a pill or a disc.
inline constexpr float Round = 128;
inline constexpr float Gap = 24;
inline constexpr float ButtonHeight = 120;
inline constexpr float DialogWidth = 920;

inline constexpr const char* PressSound = "effect/button_press";
inline constexpr const char* ClickSound = "effect/button_click";

/// How widgets make their sounds; the game points it at its audio player.
inline std::function<void(const Sound&)> playSound = [](const Sound&) {};

}  // namespace Theme
