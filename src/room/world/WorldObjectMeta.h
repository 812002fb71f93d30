#pragma once

#include "room/RoomGeometry.h"

/// Works out the box that a picture stands for, from marks at its foot, its front top edge and its top.
class WorldObjectMeta : public Component {
public:
  Handle<Node> bottom, middle, top;

  float h() const { return top->position().y - bottom->position().y; }
  float boxHeight() const { return middle->position().y - bottom->position().y; }
  float realBoxHeight() const { return 2 * boxHeight() / RoomGeometry::Sqrt3; }
  float realBoxDepth() const { return h() * 0.5f + (h() - realBoxHeight() * 2 / RoomGeometry::Sqrt3) * 1.5f; }
};
