#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "room/RoomGeometry.h"

/// The shell of the room: the pictures of floor and wall, and the six sides that things bump into.
class RoomBack : public Component {
public:
  /// No piece of furniture is put down higher than this.
  static constexpr float WorldObjectMaxY = 10;

  Handle<SpriteRenderer> basicFloor, fullScreenFloor, fullScreenLeftFloor, fullScreenRightFloor;
  Handle<SpriteRenderer> basicWall, fullScreenWall, fullScreenLeftWall, fullScreenRightWall;
  Handle<Collider> rightSideWall, leftSideWall, front, ceil;
  float harfWidth = RoomGeometry::HalfWidth;
  /// How far the pictures reach beyond each side wall.
  float marginWidth = 10;

  float GetCeilHeightAt(float z) const { return ceil->node().position().y - z / RoomGeometry::Sqrt3; }

  /// With a full-screen picture, `sprite` is tiled to its left and right only.
  void SetBasicFloorSprite(const Sprite& sprite, const Sprite& fullscreen = {});
  void SetWallSprite(const Sprite& sprite, const Sprite& fullscreen = {});

  /// Covers at least the required span with whole tiles that have a seam at `baseX`.
  static void CalcRendererSize(SpriteRenderer& renderer, float baseX, float requiredLeft,
                               float requiredRight);

  void OnCreated() override;

private:
  struct Surface {
    SpriteRenderer &basic, &middle, &left, &right;
    float seamX;
  };

  void Cover(const Surface& surface, const Sprite& sprite, const Sprite& fullscreen) const;
  SpriteRenderer& AddPicture(std::string name, int order, int rows);
  Collider& AddSide(std::string name, Vec3 position, Vec3 inward);
};
