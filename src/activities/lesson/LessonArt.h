#pragma once

#include <array>

#include "engine/draw/Sprite.h"

/// The pictures that the lessons share, by lesson type.
namespace LessonArt {

/// What the pet dreams of at the end of each lesson.
inline const std::array<Sprite, 5> BubbleIcons{"lesson/cake_big", "lesson/pot", "lesson/stones",
                                               "lesson/record", "lesson/rock"};
inline const std::array<Sprite, 5> Backdrops{"lesson/kitchen", "lesson/den", "lesson/dojo", "lesson/disco",
                                             "lesson/falls"};
/// Who teaches each lesson.
inline const std::array<Sprite, 5> Teachers{"chara/05_LL", "chara/05_DD", "chara/05_MM", "chara/05_YY",
                                            "chara/05_CC"};
inline const std::array<Sprite, 3> Macaroons{"lesson/macaroon_pink", "lesson/macaroon_mint",
                                             "lesson/macaroon_sun"};

}  // namespace LessonArt
