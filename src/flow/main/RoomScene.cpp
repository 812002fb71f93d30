#include "flow/main/RoomScene.h"

#include "engine/draw/Camera.h"
#include "flow/main/Main.h"
#include "flow/state/StateManager.h"
#include "ui/CanvasOrder.h"
#include "ui/popup/PopupManager.h"

namespace {

void BuildCameras(Main& main, Node& root) {
  main.mainCam = root.AddChild("mainCamera").Add<Camera>();
  main.uiCamera = root.AddChild("uiCamera").Add<Camera>();
  main.uiCamera->layers = Layer::UI;
}

void BuildManagers(Main& main, Node& root) {
  main.stateManager = root.AddChild("states").Add<Vorlapet::StateManager>(main);
  main.popupManager = root.AddChild("popups").Add<PopupManager>(CanvasOrder::RoomPopups, main.uiCamera);
}

}  // namespace

void BuildRoomScene(Node& root) {
  Main& main = root.Add<Main>();
  BuildCameras(main, root);
  BuildManagers(main, root);
}
