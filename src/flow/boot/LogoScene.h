#pragma once

#include "engine/scene/Node.h"

/// The first scene: the logo pops up on bare paper, and the boot scene takes over around it.
class LogoScene : public Component {
public:
  void OnCreated() override;
  void OnFirstFrame() override;

private:
  Routine<> LoadTitleScene();

  Handle<Node> _logo;
};
