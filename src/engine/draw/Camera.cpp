/*
 * Keeps handles to created cameras and picks from them the one that projects a given layer.
 */
#include "engine/draw/Camera.h"

#include "engine/scene/Screen.h"

namespace {

std::vector<Handle<Camera>>& Cameras() {
  static std::vector<Handle<Camera>> cameras;
  return cameras;
}

}  // namespace

// Emptied handles are dropped only here, so For must still skip them.
void Camera::OnCreated() {
  std::erase_if(Cameras(), [](const Handle<Camera>& camera) { return !camera; });
  Cameras().emplace_back(this);
}

Handle<Camera> Camera::For(Layer layer) {
  Camera* best = nullptr;
  for (const Handle<Camera>& camera : Cameras()) {
    if (!camera || !camera->isActiveAndEnabled() || !camera->layers.Contains(layer)) continue;
    if (!best || camera->priority > best->priority) best = camera.get();
  }
  return best;
}

// A 1920 pixel high screen at size 12 gives 1920 / 24 = 80 pixels a unit.
View Camera::view() const {
  const glm::mat3 axes = glm::mat3_cast(node().rotation());
  return {node().position(), axes[0], axes[1], axes[2], Screen::height() / (2 * orthographicSize)};
}
