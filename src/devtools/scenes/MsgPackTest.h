#pragma once

#include "core/save/data/SavableData.h"
#include "core/types/OrderedMap.h"
#include "core/types/OrderedSet.h"
#include "devtools/scenes/TestScene.h"
#include "engine/base/Fields.h"

/// A record of each kind of collection that the save codec writes, saved like a save file.
class MyTestData final : public SavableData {
public:
  int a = 100;
  std::vector<int> list;
  OrderedMap<int, std::string> dict;
  OrderedSet<int> sets;
  VORLAPET_FIELDS(a, list, dict, sets)

  void Init() override {}
};

/// Writes and reads "test.dat" with the save codec, in the folder the game runs in.
class MsgPackTest : public TestScene {
public:
  Path filepath = "test.dat";
  MyTestData data;
  std::vector<int> _keys;
  std::vector<int> _values;
  int64_t a = 0;
  /// More would keep the scene drawing numbers for minutes.
  static constexpr int MostDraws = 1'000'000;

  void Load();
  void Save();
  /// Logs whether a set of texts is a template's instance, and whether it is a set of its element type.
  void Check();
  void UpdateList();
  void UpdateDictFromList();
  /// The set becomes `size` random numbers below 99,999,999; equal draws merge. More than MostDraws is
  /// refused and changes nothing.
  void UpdateDict(int size);
  /// `a` becomes 0 + 1 + ... + (size - 1).
  void Test(int size);

  void OnCreated() override;

private:
  /// Runs the test with the typed size; a size that is no whole number is logged and runs nothing.
  void WithSize(void (MsgPackTest::*run)(int));

  Handle<InputField> _size;
};
