#pragma once

class Main;
class Node;

/// Builds the room, its camera, its generators and its effects under `root`, and hands them to `main`.
void BuildRoomParts(Node& root, Main& main);
