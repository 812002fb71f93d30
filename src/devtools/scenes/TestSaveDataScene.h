#pragma once

#include "core/save/SaveDataAccessor.h"
#include "devtools/scenes/TestScene.h"
#include "engine/base/Fields.h"

/// A small record for trying the JSON save form.
class TestSaveData final : public SavableData {
public:
  int id = 0;
  std::string myName;
  VORLAPET_FIELDS(id, myName)

  void Init() override {}
  void CheckValidation() override {}
};

/// The save-file accessor of `TestSaveData`, with its twin; it adds nothing.
using TestSaveDataAccessor = SaveDataAccessor<TestSaveData>;

/// Loads and saves a `TestSaveData` as JSON in the data folder.
class TestSaveDataScene : public TestScene {
public:
  std::string saveName = "test_save.json";
  TestSaveData saveData;

  Path filePath() const;
  /// Reads the file; a damaged one is reported and the data kept. Without a file the data starts anew.
  void Load();
  void Save();

  void OnCreated() override;

private:
  Handle<InputField> _id, _name;
  Handle<UIText> _shown;
  void ShowData();
};
