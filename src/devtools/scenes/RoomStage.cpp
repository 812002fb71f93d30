/*
 * Prepares just enough of the game for a test scene: the setup of Mgr first, then the save files,
 * then the scenes, each awaited until it is loaded.
 */
#include "devtools/scenes/RoomStage.h"

#include "core/util/SceneUtils.h"
#include "engine/scene/Scenes.h"
#include "flow/Mgr.h"
#include "flow/main/Main.h"
#include "ui/menu/MainMenu.h"

void RoomStage::RequireSaves() {
  for (const SaveFile file : AllSaveFiles) {
    SaveFileStore& store = Mgr::Save().accessor(file);
    // Passing over loaded files keeps a second call from discarding changes held in memory.
    if (store.isLoaded()) continue;
    if (!store.ExistsFile()) {
      store.InitializeData();
    } else if (!store.Load()) {
      Log::Error("{} cannot be read; it is left as it is", store.filePath().string());
    }
  }
}

Handle<Main> RoomStage::Find() {
  return Scenes::Find<Main>();
}

Routine<Handle<Main>> RoomStage::Require(bool withMenu) {
  Mgr::Setup();
  RequireSaves();
  if (withMenu) co_await SceneUtils::WaitForSceneLoaded<MainMenu>("menu");
  co_return co_await SceneUtils::WaitForSceneLoaded<Main>("base");
}
