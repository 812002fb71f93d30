#pragma once

class Main;

/// For a state that covers the whole screen: the room's header, buttons, menu, hearts and coins step aside,
/// and come back afterwards.
namespace FullScreenRoom {

void Clear(Main& main);
void Restore(Main& main);

}  // namespace FullScreenRoom
