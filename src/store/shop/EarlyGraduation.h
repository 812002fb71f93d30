#pragma once

class Main;
class SaveManager;

/// The diploma that the shop sells. It stays among the player's items until the graduation is on the disk,
/// so that a game closed at any moment holds exactly one graduation for it.
namespace EarlyGraduation {

/// A pet that has eaten nothing has nothing to graduate in.
bool IsPossible(SaveManager& save);
/// Changes to the graduation when the player holds a diploma; false otherwise.
bool BeginIfPaidFor(Main& main);

}  // namespace EarlyGraduation
