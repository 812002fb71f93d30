#include "Stage.h"

#include "activities/tutorial/MainTutorial.h"
#include "engine/base/Random.h"
#include "engine/draw/Canvas.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Screen.h"
#include "engine/text/UIText.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UIButton.h"
#include "flow/Mgr.h"
#include "pet/character/Character.h"
#include "room/world/WorldTapObject.h"

namespace Stage {
namespace {

/// Faded away, or on a canvas that is switched off and so draws nothing.
bool IsFadedOut(const Node& node) {
  const Handle<FadeGroup> group = node.Get<FadeGroup>();
  const Handle<Canvas> canvas = node.Get<Canvas>();
  return (group && group->alpha() < 0.02f) || (canvas && !canvas->isEnabled()) ||
         (node.parent() && IsFadedOut(*node.parent()));
}

bool IsOnScreen(Vec2 point) {
  return Rect{Vec2(0), Screen::size()}.Contains(point);
}

/// Whether each name of the path, from its last backwards, is found on the way up from the node.
bool IsBelow(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (node.name == path.substr(slash + 1)) {
    if (slash == path.npos) return true;
    path = path.substr(0, slash);
  }
  return node.parent() && IsBelow(*node.parent(), path);
}

bool Matches(const Node& node, std::string_view target) {
  if (!target.starts_with('"'))
    return node.name == target.substr(target.rfind('/') + 1) && IsBelow(node, target);
  const Handle<UIText> text = node.Get<UIText>();
  return text && text->alpha() > 0 &&
         text->plainText().find(target.substr(1, target.size() - 2)) != std::string::npos;
}

void Collect(Node& node, std::string_view target, std::vector<Handle<Node>>& found) {
  if (!node.isActive()) return;
  if (Matches(node, target) && !IsFadedOut(node)) found.emplace_back(node);
  for (Node& child : node.children()) Collect(child, target, found);
}

std::vector<Handle<Node>> FindVisible(std::string_view target) {
  std::vector<Handle<Node>> found;
  Collect(Scenes::root(), target, found);
  return found;
}

std::string WidgetObstacle(Node& node, Vec2 point) {
  if (!EventSystem::isEnabled()) return "the interface is locked";
  const Handle<Selectable> control = node.GetInParent<Selectable>();
  if (control && !control->isInteractable()) return "it is switched off";
  const Handle<Graphic> hit = Graphic::At(point);
  if (!hit) return control ? "it is out of sight" : "";
  const bool isReached = control ? EventSystem::PressTargetAt(point).get() == &control->node()
                                 : hit->node().IsInside(node) || node.IsInside(hit->node());
  return isReached ? "" : "it is covered by " + hit->node().path();
}

bool IsUnderHeart(const Node& node, Vec2 point) {
  if (node.layer() != Layer::WorldObject && node.layer() != Layer::Character) return false;
  const View view = View::Of(node);
  return Physics::Raycast(view.ToWorld({point, 0}), view.forward, Layer::Heart).has_value();
}

/// A guided tour lifts the character it points at above its dimness, and takes its tap itself.
bool IsPointedByTour(const Node& node) {
  const Handle<MainTutorial> tour = Scenes::Find<MainTutorial>();
  const Handle<Character> pointed = tour ? tour->pointedCharacter() : nullptr;
  return pointed && (&node == &pointed->node() || node.IsInside(pointed->node()));
}

/// What a touch in the room goes to: a pal, or a piece of furniture or another thing that answers taps.
Handle<Node> ReceiverOf(const CastHit& hit) {
  Node& struck = hit.collider->node();
  if (const Handle<Character> pal = struck.GetInParent<Character>()) return pal->node();
  if (const Handle<WorldTapObject> thing = struck.GetInParent<WorldTapObject>()) return thing->node();
  return struck;
}

bool IsPartOf(const Node& part, const Node& whole) {
  return &part == &whole || part.IsInside(whole) || whole.IsInside(part);
}

/// Along the ray through a point: whether it meets the node, and another pal or room object that it meets
/// before. The room gives a touch to the nearest pal and to the nearest room object alike, so either one in
/// front takes it.
struct Sight {
  bool meetsNode = false;
  Handle<Node> front;
};

Sight SightOf(const Node& node, Vec2 point) {
  // A heart or a coin bubble takes the touch before pals and room objects see it.
  if (node.layer() != Layer::WorldObject && node.layer() != Layer::Character) return {true, {}};
  const View view = View::Of(node);
  const Vec3 from = view.ToWorld({point, 0});
  std::optional<CastHit> own, other;
  for (const Layer layer : {Layer::Character, Layer::WorldObject}) {
    const std::optional<CastHit> hit = Physics::Raycast(from, view.forward, layer);
    // A wall or the floor takes no touch, and hides only what stands behind it.
    if (!hit || hit->collider->shape() == Collider::Shape::Plane) continue;
    std::optional<CastHit>& kind = IsPartOf(hit->collider->node(), node) ? own : other;
    if (!kind || hit->distance < kind->distance) kind = hit;
  }
  if (!other || (own && own->distance <= other->distance)) return {own.has_value(), {}};
  return {own.has_value(), ReceiverOf(*other)};
}

std::string RoomObstacle(const Node& node, Vec2 point) {
  if (IsPointedByTour(node)) return "";
  if (IsUnderHeart(node, point)) return "a heart is in the way";
  if (Mgr::GS().isTapLocked() || Mgr::UI().isEventSystemLocked()) return "the room is locked";
  if (const Handle<Graphic> hit = Graphic::At(point)) return "it is covered by " + hit->node().path();
  const Handle<Node> front = SightOf(node, point).front;
  if (!front) return "";
  const Handle<Character> pal = front->Get<Character>();
  return front->path() + (pal ? " (" + pal->info->defaultName() + ")" : "") + " stands in front of it";
}

/// Points of a room object's box on the screen, from its middle outwards, where a touch may find it when
/// something stands in front of its middle.
std::vector<Vec2> PointsOver(const View& view, const Bounds& box) {
  Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 world{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
    const Vec2 point(view.ToScreen(world));
    seen.min = glm::min(seen.min, point);
    seen.max = glm::max(seen.max, point);
  }
  constexpr int Steps = 6;
  std::vector<Vec2> points;
  for (int row = 0; row < Steps; ++row) {
    for (int column = 0; column < Steps; ++column) {
      points.push_back(glm::mix(seen.min, seen.max, (Vec2(column, row) + 0.5f) / float(Steps)));
    }
  }
  const Vec2 middle = seen.center();
  std::ranges::sort(points, {}, [&](Vec2 point) { return glm::distance(point, middle); });
  return points;
}

void CollectCandidates(Node& node, std::vector<Node*>& found) {
  if (!node.isActive()) return;
  const bool isScenery = node.layer() == Layer::Default || node.layer() == Layer::UI;
  const Handle<Collider> collider = isScenery ? nullptr : node.Get<Collider>();
  if (collider ? collider->shape() != Collider::Shape::Plane : static_cast<bool>(node.Get<Selectable>()))
    found.push_back(&node);
  for (Node& child : node.children()) CollectCandidates(child, found);
}

/// The active widgets and room objects, whether or not they can be reached.
std::vector<Node*> Candidates() {
  std::vector<Node*> found;
  CollectCandidates(Scenes::root(), found);
  return found;
}

std::vector<std::string> Texts(auto isWanted) {
  std::vector<std::string> texts;
  for (const Handle<UIText>& text : Scenes::FindAll<UIText>()) {
    const bool isSeen =
        text->alpha() > 0 && !IsFadedOut(text->node()) && IsOnScreen(ScreenRectOf(text->node()).center());
    if (isSeen && !text->text().empty() && isWanted(*text)) texts.push_back(text->plainText());
  }
  return texts;
}

}  // namespace

Spot Locate(Node& node) {
  const bool isWidget = static_cast<bool>(node.GetInParent<Canvas>());
  const Handle<Collider> collider = isWidget ? nullptr : node.GetInChildren<Collider>();
  const Vec2 point =
      collider ? Vec2(View::Of(node).ToScreen(collider->bounds().center())) : ScreenRectOf(node).center();
  if (!IsOnScreen(point)) return {node, point, "it is off the screen"};
  if (isWidget) return {node, point, WidgetObstacle(node, point)};
  Spot spot{node, point, RoomObstacle(node, point)};
  // Partly hidden behind a pal, it is touched where it shows; wholly, the script hears what is in front.
  if (spot.isReachable() || !collider || !SightOf(node, point).front) return spot;
  for (const Vec2 other : PointsOver(View::Of(node), collider->bounds())) {
    if (IsOnScreen(other) && SightOf(node, other).meetsNode && RoomObstacle(node, other).empty())
      return {node, other, ""};
  }
  spot.obstacle += ", and no other point of it can be touched";
  return spot;
}

std::optional<Spot> Locate(const std::string& target) {
  if (Vec2 point; std::sscanf(target.c_str(), "%f,%f", &point.x, &point.y) == 2) {
    return Spot{{}, {point.x, Screen::height() - point.y}};
  }
  std::optional<Spot> best;
  for (const Handle<Node>& node : FindVisible(target)) {
    best = Locate(*node);
    if (best->isReachable()) break;
  }
  return best;
}

void Reveal(const std::string& target) {
  for (const Handle<Node>& node : FindVisible(target)) {
    if (const auto list = node->parent()->GetInParent<ScrollView>()) return list->Reveal(*node);
  }
}

std::vector<Spot> Touchable() {
  std::vector<Spot> spots;
  for (Node* node : Candidates()) spots.push_back(Locate(*node));
  std::erase_if(spots, [](const Spot& spot) { return !spot.isReachable(); });
  return spots;
}

std::optional<Spot> AnyTouchable() {
  if (!EventSystem::isEnabled()) return std::nullopt;
  std::vector<Node*> candidates = Candidates();
  Random::Shuffle(candidates);
  for (Node* node : candidates) {
    if (const Spot spot = Locate(*node); spot.isReachable()) return spot;
  }
  return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
  return Texts([](UIText&) { return true; });
}

std::vector<std::string> OverflowingTexts() {
  return Texts([](UIText& text) { return text.overflows(); });
}

}  // namespace Stage
