#pragma once

class Node;

/// The scene "base": the room and everything that `Main` owns. It stays loaded beneath every state.
void BuildRoomScene(Node& root);
