#pragma once

#include "devtools/scenes/TestScene.h"

/// The bounded wait, the time scale, and the two parts of a store receipt.
class CommonTest : public TestScene {
public:
  /// The receipt that TestJson reads; a sale of the test store unless the scene sets another.
  std::string receiptTextAsset;
  bool isEnd = false;

  /// Logs "Wait", then "End" once `isEnd` is set or five unscaled seconds have passed.
  void WaitTime();
  void SetTimeScale(float value);
  void TestJson();

  void OnCreated() override;

private:
  Routine<> WaitTimeAsync();
};
