#include "room/RoomParts.h"

#include "activities/events/CandyFukidashiGenerator.h"
#include "flow/main/Main.h"
#include "room/Room.h"
#include "room/camera/CameraManager.h"
#include "room/camera/DraggableCamera.h"
#include "room/coin/CoinGenerator.h"
#include "room/heart/HeartGenerator.h"
#include "room/heart/HeartGetFlow.h"
#include "room/layout/FurnitureEffectPool.h"
#include "room/photo/ScreenshotFlow.h"
#include "room/world/Effect.h"

using namespace RoomGeometry;

namespace {

/// Far enough back for everything in the room to lie in front of the camera.
constexpr float CameraZ = -30;
/// From this height it looks at the line where wall and floor meet.
constexpr float CameraY = (WallZ - CameraZ) / Sqrt3;

DraggableCamera& BuildCamera(Node& node) {
  node.SetPosition({0, CameraY, CameraZ});
  node.SetRotation(FromEuler({Pitch, 0, 0}));
  auto& camera = node.Add<DraggableCamera>();
  camera.initialPosition = node.position();
  camera.maxX = HalfWidth + 0.75f;
  camera.minX = -camera.maxX;
  camera.minY = CameraY - 12.5f;
  camera.maxY = CameraY + 13.5f;
  camera.minDistance = 6;
  camera.maxDistance = 15;
  camera.offsetYOnTargeting = 2;
  // Against the finger, so that the room goes with it; looking down foreshortens its rise.
  camera.xSpeed = -1;
  camera.ySpeed = -2 / Sqrt3;
  camera.zoomSpeed = 6;
  camera.smoothingDrag = 12;
  camera.smoothingZoom = 7;
  return camera;
}

template <class Part>
Part& BuildPart(Node& root, std::string name, Main& main) {
  Part& part = root.AddChild(std::move(name)).Add<Part>();
  if constexpr (requires { part.main; }) part.main = main;
  return part;
}

}  // namespace

void BuildRoomParts(Node& root, Main& main) {
  main.draggableCamera = BuildCamera(root.AddChild("mainCamera"));
  main.mainCam = main.draggableCamera->node().Get<Camera>();
  main.cameraManager = BuildPart<CameraManager>(root, "cameraManager", main);
  main.room = BuildPart<Room>(root, "room", main);
  main.heartGenerator = BuildPart<HeartGenerator>(root, "heartGenerator", main);
  main.heartGetFlow = BuildPart<HeartGetFlow>(root, "heartGetFlow", main);
  main.coinGenerator = BuildPart<CoinGenerator>(root, "coinGenerator", main);
  main.candyGenerator = BuildPart<CandyFukidashiGenerator>(root, "candyGenerator", main);
  main.effect = BuildPart<Effect>(root, "effects", main);
  main.furnitureEffectPool = BuildPart<FurnitureEffectPool>(root, "furnitureEffects", main);
  main.screenshotFlow = BuildPart<ScreenshotFlow>(root, "screenshotFlow", main);
}
