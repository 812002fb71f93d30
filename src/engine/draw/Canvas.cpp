/*
 * Sizes the outermost screen canvas to the screen and chooses the view that projects a canvas.
 * Creation, enabling, late frames and a new camera all lead to Fit, which leaves nested and world
 * canvases alone.
 */
#include "engine/draw/Canvas.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Screen.h"

Canvas::Canvas(int order, Handle<Camera> camera)
    : DrawPart(Role::Canvas), Sorted{SortingLayer::UI, order}, _camera(std::move(camera)) {}

Canvas::Canvas(Mode mode) : Canvas() {
  _mode = mode;
  if (mode == Mode::World) sortingLayer = SortingLayer::Effect;
}

// A world canvas returns before the UI layer is set, so view() can find a camera by the node's own
// layer.
void Canvas::OnCreated() {
  if (&root() != this) return;
  if (_mode == Mode::World) return node().SetLocalScale(1 / Sprite::UnitsPerWorldUnit);
  node().SetLayer(Layer::UI);
  Fit();
}

Canvas& Canvas::root() {
  const Handle<Node> parent = node().parent();
  const Handle<Canvas> outer = parent ? parent->GetInParent<Canvas>() : nullptr;
  return outer ? outer->root() : *this;
}

void Canvas::SetCamera(Handle<Camera> camera) {
  _camera = std::move(camera);
  Fit();
}

std::optional<View> Canvas::view() const {
  if (_camera) return _camera->view();
  if (_mode == Mode::Screen) return View::Overlay();
  const Handle<Camera> camera = Camera::For(node().layer());
  return camera ? std::optional(camera->view()) : std::nullopt;
}

// A 1080 by 2400 screen gives 1 and 1.25; Both takes 1, making the canvas 1080 by 2400 units.
float Canvas::ScaleFor(Match match) {
  const Vec2 scale = Screen::size() / ReferenceSize;
  if (match == Match::Both) return std::min(scale.x, scale.y);
  return match == Match::Width ? scale.x : scale.y;
}

Insets Canvas::safeInsets() {
  const Vec2 low = Screen::safeArea().min / scaleFactor();
  const Vec2 high = (Screen::size() - Screen::safeArea().max) / scaleFactor();
  return {.left = low.x, .top = high.y, .right = high.x, .bottom = low.y};
}

// World mode returns first, so view() holds a value below. Dividing by the parent's world scale
// cancels it.
void Canvas::Fit() {
  if (_mode == Mode::World || &root() != this) return;
  const View seen = *view();
  node().SetSize(Screen::size() / scaleFactor());
  node().SetPosition(seen.position);
  node().SetRotation(_camera ? _camera->node().rotation() : NoRotation);
  node().SetLocalScale(scaleFactor() / seen.pixelsPerUnit / node().parent()->worldScale());
}
