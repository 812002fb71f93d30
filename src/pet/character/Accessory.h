#pragma once

#include "core/defines/GiftDefines.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"

/// A place on a character's body where one accessory can sit.
class AccLocator : public Component {
public:
  AccessoryType type;

  explicit AccLocator(AccessoryType type) : type(type) {}
};

/// A worn accessory. It hangs on its slot, so it moves, fades and sorts with the body.
class Accessory : public Component {
public:
  int giftId;
  const AccessoryInfo* info;
  Handle<SpriteRenderer> mainSprite;

  explicit Accessory(const AccessoryTemplate& source)
      : giftId(source.giftId), info(source.info), _picture(source.mainSprite) {}

  void OnCreated() override {
    mainSprite = node().Add<SpriteRenderer>(_picture, SortingLayer::Object, Order);
  }

private:
  /// Within the figure: over the body, under the glow of an evolution.
  static constexpr int Order = 1;

  Sprite _picture;
};
