#pragma once

/// Keeps this thread reading and writing numbers the C way, whatever locale another thread gives the
/// process meanwhile. Opening the window briefly sets the player's, whose decimal point may be a comma.
void UseCLocaleOnThisThread();
