#pragma once

#include "core/pool/ObjectPool.h"

class WorldObject;

/// The puff of cloud with which things appear in the room and leave it.
class FurnitureEffectPool : public ObjectPool {
public:
  FurnitureEffectPool();

  void Play(const WorldObject& piece);
  void Play(Vec3 point);
};
