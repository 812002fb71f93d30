/*
 * Puts the room scene together on one root node and hands each piece to Main, through which the
 * others find it. The order of the steps matters: later ones take handles that earlier ones stored
 * in Main.
 */
#include "flow/main/RoomScene.h"

#include "activities/mission/MissionManager.h"
#include "activities/tutorial/MainTutorialManager.h"
#include "engine/draw/Camera.h"
#include "flow/main/Main.h"
#include "flow/main/TipsManager.h"
#include "flow/state/StateManager.h"
#include "pet/evolve/EvolveEffect.h"
#include "pet/rank/LevelManager.h"
#include "pet/reward/RewardManager.h"
#include "pet/stage/StageEffects.h"
#include "pet/unlock/UnlockManager.h"
#include "room/RoomParts.h"
#include "room/world/Effect.h"
#include "ui/CanvasOrder.h"
#include "ui/canvas/UICanvas.h"
#include "ui/popup/PopupManager.h"

namespace {

void BuildCameras(Main& main, Node& root) {
  main.uiCamera = root.AddChild("uiCamera").Add<Camera>();
  main.uiCamera->layers = Layer::UI;
}

void BuildManagers(Main& main, Node& root) {
  main.stateManager = root.AddChild("states").Add<Vorlapet::StateManager>(main);
  // Takes main.uiCamera, so BuildCameras has to run first. In the same way the tips manager below
  // takes the popup manager made here.
  main.popupManager = root.AddChild("popups").Add<PopupManager>(CanvasOrder::RoomPopups, main.uiCamera);
  main.levelManager = root.AddChild("levels").Add<LevelManager>();
  main.rewardManager = root.AddChild("rewards").Add<RewardManager>(main);
  main.tipsManager = root.AddChild("tips").Add<TipsManager>(main.popupManager);
  main.secsTimer = root.Add<SecsTimer>(/*isAutoUpdate=*/true);
  main.unlockManager = root.AddChild("unlocks").Add<UnlockManager>(main);
  main.missionManager = root.AddChild("missions").Add<MissionManager>();
  main.tutorialManager = root.AddChild("tutorials").Add<MainTutorialManager>(main);
}

void BuildStageLights(Main& main, Node& root) {
  // main.effect must be set before this step, as the evolve effect is stored inside it.
  main.effect->evolve = root.AddChild("evolveEffect").Add<EvolveEffect>();
  main.dark = StageEffects::AddVeil(root, Theme::Ink, SortingLayer::Effect, 10);
  // The veil exists from the start but stays hidden until something activates it.
  main.dark->node().SetActive(false);
}

}  // namespace

void BuildRoomScene(Node& root) {
  Main& main = root.Add<Main>();
  BuildRoomParts(root, main);
  BuildCameras(main, root);
  BuildManagers(main, root);
  BuildStageLights(main, root);
  BuildRoomInterface(root, main);
}
