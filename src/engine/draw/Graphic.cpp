/*
 * Finds the graphic under a press and keeps each graphic's mesh between frames. A press walks the
 * drawing order backwards, so what is painted last is asked first.
 */
#include "engine/draw/Graphic.h"

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Painter.h"

Handle<Graphic> Graphic::At(Vec2 screenPoint) {
  static DrawOrder order;
  const std::span<const DrawItem> items = order.Collect();
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->drawable->role() != Role::Graphic || !item->blocksRaycasts) continue;
    auto& graphic = static_cast<Graphic&>(*item->drawable);
    if (!graphic.raycastTarget || !item->clip.Contains(screenPoint)) continue;
    const std::optional<Vec2> local = item->view.Place(graphic.node()).Unmap(screenPoint);
    if (local && graphic.node().rect().Contains(*local)) return graphic;
  }
  return {};
}

const Mesh& Graphic::mesh() {
  // Comes before the test, since it may set `_isDirty`.
  NoticeChanges();
  const Rect rect = node().rect();
  if (!_isDirty && rect == _builtRect && color() == _builtColor) return _mesh;
  _mesh.Clear();
  BuildMesh(_mesh);
  for (Component& component : node().components()) {
    auto* effect = component.As<MeshEffect>();
    if (effect && effect->isEnabled()) effect->ModifyMesh(_mesh);
  }
  _builtRect = rect;
  _builtColor = color();
  // Cleared last, so a `SetDirty` during the build causes no further one.
  _isDirty = false;
  return _mesh;
}

void Graphic::Paint(Painter& painter, const View& view) {
  const Affine toScreen = view.Place(node());
  painter.PaintMesh(mesh(), toScreen, painter.isSnapshot() || KeepsSize(toScreen.scale()));
}

/// A few still frames are asked for, so that the turning point of a pulse does not count.
bool Graphic::KeepsSize(float scale) {
  // A change sets the count to 6 and each still frame takes one off, so the sixth still frame is
  // the first to return true. The first call has no earlier scale and counts as still.
  const float last = std::exchange(_lastScale, scale);
  const bool hasChanged = last != 0 && std::abs(scale - last) > scale * 1e-5f;
  _framesToSettle = hasChanged ? 6 : std::max(_framesToSettle - 1, 0);
  return _framesToSettle == 0;
}

void MeshEffect::SetVerticesDirty() {
  if (const auto graphic = node().Get<Graphic>()) graphic->SetDirty();
}
