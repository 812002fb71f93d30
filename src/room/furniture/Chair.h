#pragma once

#include "engine/tween/Tween.h"
#include "room/furniture/FurnitureComponent.h"

/// A graduate that walks into it may hop on, sit for a while and hop off again. The pet never does.
class Chair : public FurnitureComponent {
public:
  using FurnitureComponent::FurnitureComponent;

  float jumpHeight = 1.3f, jumpAnimTime = 1;
  float minSitTime = 6, maxSitTime = 12;

  bool isOccupied() const { return _sitting.isActive(); }
  bool OnCharacterEnter(Character& character) override;
  /// A chair that is moved loses its sitter.
  void OnFrame() override;

private:
  bool isUpright() const { return std::abs(glm::dot(node().rotation(), NoRotation)) > 0.999999f; }
  Vec3 sitPosition() const;
  void Seat(Character& character);

  Tween _sitting;
  Vec3 _seat{0};
};
