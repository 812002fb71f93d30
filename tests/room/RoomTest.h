/*
 * Fixture that builds the room scene and furnishes it from the save, so that tests can place
 * furniture and touch it by world position.
 */
#pragma once

#include "flow/main/Main.h"
#include "flow/main/RoomScene.h"
#include "room/Room.h"
#include "room/camera/DraggableCamera.h"
#include "support/GameTest.h"
#include "ui/menu/MainMenu.h"

/// The room scene, empty but for a newborn's record, with no state running.
class RoomTest : public GameTest {
protected:
  RoomTest() {
    save.chara().AddNewCharacter(true);
    scene.AddChild("menu").Add<MainMenu>();
    room.Setup();
    room.Furnish(save.layout());
    main.draggableCamera->Setup();
    Frames(1);
  }

  Furniture& Place(int id, Vec3 position) {
    return room.layout->InstantiateAndAddFurniture(*Defines().furniture.GetTemplate(id),
                                                   LayoutInfo(id, position));
  }

  Vec2 OnScreen(Vec3 world) const { return main.mainCam->WorldToScreen(world); }

  SaveManager& save = Mgr::Save();
  // Member order matters: the scene is built before Main is looked up in it, and room is read from
  // main afterwards.
  Main& main = (BuildRoomScene(scene), *scene.Get<Main>());
  Room& room = *main.room;
};
