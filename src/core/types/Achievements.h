#pragma once

/// What each achievement ladder counts up to. The content checker holds the tables to the collecting ones,
/// so that there are enough characters and vorlas to win them.
inline constexpr int VorlaThreshold[] = {100};
inline constexpr int CharacterThresholds[] = {5, 20, 35, 50, 100};
inline constexpr int FortuneThresholds[] = {10, 30, 100, 150, 300};
inline constexpr int PlayThresholds[] = {3, 10, 30, 60, 90, 120, 180, 360, 620};
inline constexpr int ShoppingThresholds[] = {3, 10, 25, 50, 80, 150, 230, 300, 500, 1000};
