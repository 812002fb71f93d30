#pragma once

#include "core/util/Timer.h"
#include "room/world/WorldObject.h"

/// A present that drops from the ceiling and lies about for a while, fidgeting.
class FallingObject : public WorldObject {
public:
  Timer destroyTimer;

  explicit FallingObject(Sprite picture) : _picture(std::move(picture)) {}

  void SetDestroyTimer(float seconds) { destroyTimer.SetSeconds(seconds); }
  using WorldObject::SetTransparent;
  void SetTransparent(bool isOn) { isOn ? SetTransparent() : ResetTransparent(); }
  /// Any picture is fitted to the box.
  void UpdateMainSprite(const Sprite& sprite);

  void OnCreated() override;

private:
  Routine<> Fidget();

  Sprite _picture;
};
