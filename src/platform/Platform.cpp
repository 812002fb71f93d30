/*
 * Makes the services' node on the first call and returns it from then on.
 */
#include "platform/Platform.h"

#include "engine/scene/Scenes.h"

namespace platform {

Node& Root() {
  static Handle<Node> root;
  if (!root) root = Scenes::persistent().AddChild("platform");
  return *root;
}

}  // namespace platform
