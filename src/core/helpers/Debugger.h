#pragma once

#include "engine/scene/Component.h"

namespace Generic {

/// Saves a numbered picture of the screen under the data folder whenever the screenshot key goes down.
class Debugger : public Component {
public:
  /// The preference that holds the next number.
  static constexpr std::string_view savedKey = "Generic/screenshotId";

  /// Captures at the end of this frame, and in the next writes a test picture beside the data folder.
  Routine<> ScreenshotEncode();

  void OnFrame() override;

private:
  int _count = 0;
};

}  // namespace Generic
