/*
 * Walks the active nodes from the root, where each enabled part either adds a unit with its
 * sorting key or changes the scope handed down. The units are then sorted and the groups unfolded,
 * depth first, into one list from back to front. The scope goes down by value, so what a node
 * applies reaches its own later parts and its children, but not its siblings.
 */
#include "engine/draw/DrawOrder.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/FadeGroup.h"
#include "engine/draw/SortingGroup.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"

namespace {

Rect WholeScreen() {
  return {Vec2(0), Screen::size()};
}

// Rectangles that do not meet give a max below the min: 0 to 10 and 20 to 30 make 20 to 10.
Rect Overlap(Rect one, Rect other) {
  return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

}  // namespace

std::span<const DrawItem> DrawOrder::Collect() {
  _layerViews.clear();
  _units.clear();
  _items.clear();
  _ordered.clear();
  Visit(Scenes::root(), {.clip = WholeScreen()});
  std::sort(_units.begin(), _units.end());
  Flatten(0);
  return _ordered;
}

void DrawOrder::Visit(Node& node, Scope scope) {
  // In the order of their roles, so that a node's canvas and groups apply to its own drawables.
  _parts.clear();
  for (Component& component : node.components()) {
    auto* part = component.As<DrawPart>();
    // The upper bound keeps parts of equal role in the order of their components.
    if (part) _parts.insert(std::ranges::upper_bound(_parts, part->role(), {}, &DrawPart::role), part);
  }
  for (DrawPart* part : _parts) {
    if (!Apply(*part, scope)) return;
  }
  // The children refill `_parts`, so they may be visited only after the loop over it has ended.
  for (Node& child : node.children()) {
    if (child.isActive()) Visit(child, scope);
  }
}

/// False when the node and everything below it is hidden.
bool DrawOrder::Apply(DrawPart& part, Scope& scope) {
  using enum DrawPart::Role;
  // A disabled canvas hides its whole branch, while any other disabled part merely has no effect.
  if (!part.isEnabled()) return part.role() != Canvas;
  const Node& node = part.node();
  switch (part.role()) {
    case Canvas:
      return EnterCanvas(static_cast<::Canvas&>(part), scope);
    case SortingGroup:
      // The unit itself still joins the enclosing group; only what follows carries its id as
      // `group`.
      scope.group = AddUnit(node, static_cast<::SortingGroup&>(part), scope);
      scope.keepsHierarchyOrder = false;
      break;
    case FadeGroup:
      scope.alpha *= Clamp01(static_cast<::FadeGroup&>(part).alpha());
      scope.blocksRaycasts &= static_cast<::FadeGroup&>(part).blocksRaycasts;
      break;
    case ClipRect:
      if (const auto& view = ViewOf(node, scope))
        scope.clip = Overlap(scope.clip, view->Place(node).Bounds(node.rect()));
      break;
    case Graphic:
      AddDrawable(static_cast<Drawable&>(part), {}, scope);
      break;
    case WorldDrawable:
      AddDrawable(static_cast<Drawable&>(part), static_cast<::WorldDrawable&>(part), scope);
      break;
  }
  return true;
}

bool DrawOrder::EnterCanvas(Canvas& canvas, Scope& scope) {
  // Only the outermost canvas is fitted; those nested in it share its view.
  if (!scope.canvasView) {
    canvas.Fit();
    scope.canvasView = canvas.view();
    if (!scope.canvasView) return false;
  }
  if (canvas.mode() == Canvas::Mode::World) {
    scope.group = AddUnit(canvas.node(), canvas, scope);
  } else {
    // Screen canvases have no depth: among equals, the later in the hierarchy is in front.
    scope.group = static_cast<int>(_units.size()) + 1;
    // `group` stays 0, so even a nested screen canvas sorts on the outermost level and sheds
    // inherited clips, though not the inherited alpha.
    _units.push_back({.layer = canvas.sortingLayer, .order = canvas.sortingOrder, .id = scope.group});
    scope.clip = WholeScreen();
  }
  scope.keepsHierarchyOrder = true;
  return true;
}

void DrawOrder::AddDrawable(Drawable& drawable, const Sorted& sorted, const Scope& scope) {
  const std::optional<View>& view = ViewOf(drawable.node(), scope);
  if (!view) return;
  _items.push_back({&drawable, *view, scope.clip, scope.alpha, scope.blocksRaycasts});
  AddUnit(drawable.node(), sorted, scope, static_cast<int>(_items.size()) - 1);
}

// Ids start at 1, as 0 names the outermost group. In hierarchy order, layer, order and nearness
// keep their defaults, so the id alone decides.
int DrawOrder::AddUnit(const Node& node, const Sorted& sorted, const Scope& scope, int item) {
  Unit unit{.group = scope.group, .id = static_cast<int>(_units.size()) + 1, .item = item};
  if (!scope.keepsHierarchyOrder) {
    const std::optional<View>& view = ViewOf(node, scope);
    // Depth 3 gives nearness -12288 and depth 2 gives -8192, so the farther comes first. A depth
    // that is not a number would break the sort.
    const float depth = view ? view->ToScreen(node.position()).z : 0;
    unit.layer = sorted.sortingLayer;
    unit.order = sorted.sortingOrder;
    // Rounded, so that things in one plane keep their hierarchy order instead of flickering.
    unit.nearness = std::isnan(depth) ? 0 : -std::round(depth * 4096);
  }
  return _units.emplace_back(unit).id;
}

// The reference may dangle once another layer's view is added. A layer without a camera is
// remembered too, as an empty view.
const std::optional<View>& DrawOrder::ViewOf(const Node& node, const Scope& scope) {
  if (scope.canvasView) return scope.canvasView;
  for (const auto& [layer, view] : _layerViews) {
    if (layer == node.layer()) return view;
  }
  const Handle<Camera> camera = Camera::For(node.layer());
  return _layerViews.emplace_back(node.layer(), camera ? std::optional(camera->view()) : std::nullopt).second;
}

// Needs the units sorted, `group` first, so that members lie side by side. With a drawable 1 and a
// group 2 on level 0, and a drawable 3 in group 2, it yields 1, then 3.
void DrawOrder::Flatten(int group) {
  auto unit =
      std::partition_point(_units.begin(), _units.end(), [group](const Unit& u) { return u.group < group; });
  for (; unit != _units.end() && unit->group == group; ++unit) {
    if (unit->item < 0) {
      Flatten(unit->id);
    } else {
      _ordered.push_back(_items[unit->item]);
    }
  }
}
