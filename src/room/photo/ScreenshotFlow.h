#pragma once

#include "engine/scene/Node.h"

class Main;
class ScreenshotMaker;

/// Takes photos of the screen. Each replaces the last in the data folder; a failed write is reported to the
/// player. Run the routines on your own component.
class ScreenshotFlow : public Component {
public:
  /// Nodes with these tags stay out of a photo of the room.
  static constexpr std::string_view BubbleTag = "Fukidashi", HiddenTag = "HideWhenScreenShot";

  Handle<Main> main;
  /// So do these.
  std::vector<Handle<Node>> hideContents;

  /// A dated photo of the room, shown in a popup that offers to share it.
  Routine<> StartFlow(std::string shareText, bool isPush);
  /// The whole screen as it is. False when the file could not be written, so there is nothing to share.
  Routine<bool> StartFlowOnlyScreenshot();

private:
  std::vector<Handle<Node>> FindClutter() const;
  bool Save(const ScreenshotMaker& photo);
};
