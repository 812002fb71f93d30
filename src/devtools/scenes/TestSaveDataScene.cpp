/*
 * Edits a small record in memory and moves it to and from a JSON file. Set copies the fields into
 * the record, and Save writes the record, not the fields: what was typed but not set is not saved.
 * The label is redrawn from the record after Set and Load.
 */
#include "devtools/scenes/TestSaveDataScene.h"

#include "core/save/SaveUtils.h"
#include "engine/files/Paths.h"

Path TestSaveDataScene::filePath() const {
  return Paths::data() / saveName;
}

void TestSaveDataScene::OnCreated() {
  using namespace kit;
  BuildScreen(
      "TestSaveDataScene",
      {Label().Height(100).Bind(_shown), TestField("id", "id", _id), TestField("name", "myName", _name),
       TestButton("set", "Set",
                  [this] {
                    // Text that is no whole number keeps the old id, while the name is taken as
                    // typed, even when empty.
                    saveData.id = NumberOf(_id).value_or(saveData.id);
                    saveData.myName = TextOf(_name);
                    ShowData();
                  }),
       Row({TestButton("load", "Load", [this] { Load(); }), TestButton("save", "Save", [this] { Save(); })})
           .Spacing(16)});
  // With rich text off, a name that holds markup is shown letter by letter.
  _shown->node().Get<UIText>()->richText = false;
  ShowData();
}

void TestSaveDataScene::ShowData() {
  _shown->SetText(fmt::format("id={} myName={}", saveData.id, saveData.myName));
}

void TestSaveDataScene::Load() {
  if (!SaveUtils::ExistsSaveData(filePath())) {
    Log::Info("プレイデータが存在しないので新しくデータを用意した");
    saveData = TestSaveData();
    saveData.Init();
    return ShowData();
  }
  try {
    saveData = SaveUtils::Load<TestSaveData, JsonSaveSerializer>(filePath());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  ShowData();
}

void TestSaveDataScene::Save() {
  try {
    SaveUtils::Save<TestSaveData, JsonSaveSerializer>(filePath(), saveData);
    Log::Info("Saved {}", filePath().string());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}
