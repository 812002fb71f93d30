#pragma once

#include <array>

#include "room/Bounds2D.h"
#include "room/RoomBack.h"
#include "room/furniture/FurnitureLayout.h"
#include "room/present/BoxManagers.h"

class CharaManager;
class LayoutData;
class Main;

/// The room and everything that stands in it.
class Room : public Component {
public:
  Handle<Main> main;
  Handle<CharaManager> chara;
  Handle<FurnitureLayout> layout;
  /// Where floor pieces and characters stay, and where wall pieces do.
  Handle<Bounds2D> floorBounds, wallBounds;
  Handle<HeartBoxManager> fallingObjectManager;
  Handle<EventBoxManager> eventBoxManager;
  Handle<CoinBoxManager> coinBoxManager;
  Handle<ReDrawTicketBoxManager> reDrawTicketBoxManager;
  Handle<RoomBack> background;
  float halfWidth = 0;

  /// Once, before any furniture or character is placed.
  void Setup();
  /// Builds the saved pieces, frozen where they were, and shows wall and floor. A piece that this version
  /// lacks is logged and skipped; an unknown wall or floor gives way to the default.
  void Furnish(const LayoutData& saved);

  float wallZ() const { return background->basicWall->node().position().z; }
  /// In the order in which they are set up and polled.
  std::array<FallingObjectManager*, 4> boxManagers() const {
    return {&*fallingObjectManager, &*eventBoxManager, &*coinBoxManager, &*reDrawTicketBoxManager};
  }

  void OnCreated() override;
};
