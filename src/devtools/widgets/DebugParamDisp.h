#pragma once

#include <array>

#include "engine/scene/Node.h"

class Main;
class UIText;

namespace devtools {

/// The pet's five personality values over the room, refreshed every tenth frame.
class DebugParamDisp : public Component {
public:
  std::array<Handle<UIText>, 5> paramTexts;

  void OnCreated() override;
  void OnFrame() override;

private:
  Handle<Main> _main;
};

}  // namespace devtools
