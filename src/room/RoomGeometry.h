#pragma once

#include "engine/scene/Node.h"

/// The measures of the room, in world units. The floor is y = 0 and its middle is the origin.
namespace RoomGeometry {

/// How far the camera looks down, in degrees.
inline constexpr float Pitch = 30;
inline constexpr float Sqrt3 = 1.7320508f;

inline constexpr float HalfWidth = 8.25f;
inline constexpr float WallZ = 7, FrontZ = -7;
/// Above the origin. The ceiling slopes along the line of sight, so on screen it is a level line.
inline constexpr float CeilingHeight = 11;

// Drawing orders on the layer `Object`. Equals are drawn from far to near.
inline constexpr int WallPieceOrder = 5, CarpetOrder = 10, ObjectOrder = 20;

/// Makes a child that faces the camera, for pictures.
inline Node& AddFacingChild(Node& parent, std::string name) {
  Node& child = parent.AddChild(std::move(name));
  child.SetRotation(FromEuler({Pitch, 0, 0}));
  return child;
}

}  // namespace RoomGeometry
