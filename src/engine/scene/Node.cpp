/*
 * Keeps the tree's links, active flags, places and rectangles in step as nodes are added, moved,
 * resized and switched. Places are computed lazily: a setter stores its field and marks the
 * subtree stale, and the next read of localToWorld or size recomputes whatever is stale from the
 * ancestors down. Layout staleness runs the other way, from a changed node up to the root. A
 * parent owns its children, and SetParent hands that ownership over through LeaveParent and Adopt.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scenes.h"

namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
  return value;
}

Handle<Node> FindNearest(const Node& top, std::string_view name) {
  static std::vector<const Node*> open;  // Kept, so that a search allocates nothing.
  open.assign({&top});
  // Breadth first, with `open` as the queue, so the shallowest match wins and `top` itself is
  // never tested. By index, since push_back may move the list.
  for (size_t i = 0; i < open.size(); ++i) {
    for (Node& child : open[i]->children()) {
      if (child.name == name) return child;
      open.push_back(&child);
    }
  }
  return {};
}

}  // namespace

Node& Node::AddChild(std::string childName) {
  const auto child = std::make_shared<Node>(std::move(childName));
  child->_layer = _layer;
  Adopt(child);
  return *child;
}

void Node::SetParent(Node& newParent, Keep keep) {
  if (newParent.IsInside(*this)) throw std::logic_error("cannot put " + path() + " inside itself");
  // Read before the move, since all four depend on the parent.
  const Vec3 oldPosition = position();
  const Quat oldRotation = rotation();
  const Vec3 oldScale = worldScale();
  const Vec2 oldSize = size();
  newParent.Adopt(LeaveParent());
  if (keep == Keep::Local) return;
  SetSize(oldSize);
  SetPosition(oldPosition);
  SetRotation(oldRotation);
  SetLocalScale(DivideOrZero(oldScale, newParent.worldScale()));
}

void Node::Adopt(std::shared_ptr<Node> child) {
  Node& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.InvalidatePlace();
  adopted.InvalidateSize();
  adopted.RefreshActive();
}

// Leaves `_parent` set, which SetSiblingIndex relies on to put the node back. The caller receives
// the tree's owning pointer, and must hand it to a parent or let the node go.
std::shared_ptr<Node> Node::LeaveParent() {
  const auto place = _parent->_children.begin() + siblingIndex();
  std::shared_ptr<Node> self = std::move(*place);
  _parent->_children.erase(place);
  _parent->InvalidateLayout();
  return self;
}

int Node::siblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = _parent->_children;
  std::shared_ptr<Node> self = LeaveParent();
  // The count no longer includes this node, so `index` is its final place: A of A, B, C sent to 1
  // gives B, A, C, and 9 is clamped to 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->childCount()), std::move(self));
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Handle<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const Handle<Node> first = FindNearest(*this, path.substr(0, slash));
  // For "a/b" the nearest `a` is settled first; if no `b` lies below it, the result is empty and
  // no other `a` is tried.
  return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

std::string Node::path() const {
  return _parent && _parent->_parent ? _parent->path() + "/" + name : name;
}

void Node::Destroy() {
  Scenes::DestroyAtFrameEnd(*this);
}

void Node::DestroyAllChildren() {
  for (Node& child : children()) child.Destroy();
}

void Node::SetActive(bool isActive) {
  if (std::exchange(_isActive, isActive) == isActive) return;
  InvalidateLayout();
  RefreshActive();
}

void Node::RefreshActive() {
  const bool shouldBeActive = _isActive && (!_parent || _parent->_isActiveInHierarchy);
  if (std::exchange(_isActiveInHierarchy, shouldBeActive) == shouldBeActive) return;
  // By index, since a hook may add children and components. Children first, so a hook finds its own ready.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshRunning();
}

void Node::SetLayerRecursively(Layer layer) {
  _layer = layer;
  for (Node& child : children()) child.SetLayerRecursively(layer);
}

void Node::Attach(const std::shared_ptr<Component>& component, unsigned hooks) {
  _components.push_back(component);
  component->_node = this;
  // Enlisted before OnCreated, so components which that hook adds come later in the frame lists.
  Scenes::Enlist(*component, hooks);
  InvalidateLayout();
  component->OnCreated();
  component->RefreshRunning();
}

Vec3 Node::localPosition() const {
  return anchorPoint() + _offset;
}
void Node::SetLocalPosition(Vec3 position) {
  Change(_offset, position - anchorPoint());
}
Quat Node::rotation() const {
  return _parent ? _parent->rotation() * _rotation : _rotation;
}
Vec3 Node::worldScale() const {
  return _parent ? _parent->worldScale() * _scale : _scale;
}
void Node::SetPosition(Vec3 position) {
  SetLocalPosition(_parent->InverseTransformPoint(position));
}
void Node::SetRotation(Quat rotation) {
  SetLocalRotation(glm::conjugate(_parent->rotation()) * rotation);
}

// Undoes position, rotation and scale level by level from the root down. Inverting the matrix
// instead would fail once an axis is scaled to 0.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  return DivideOrZero(glm::conjugate(_rotation) * (inParent - localPosition()), _scale);
}

const glm::mat4& Node::localToWorld() const {
  if (_isPlaceStale) RefreshPlace();
  return _localToWorld;
}

Vec2 Node::size() const {
  if (_isPlaceStale) RefreshPlace();
  return _size;
}

void Node::RefreshPlace() const {
  glm::mat4 local = glm::mat4_cast(_rotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
  local[3] = glm::vec4(localPosition(), 1);
  _localToWorld = _parent ? _parent->localToWorld() * local : local;
  _size = anchorSpan() + _sizeDelta;
  _isPlaceStale = false;
}

void Node::InvalidatePlace() {
  // Refreshing a node refreshes its ancestors, so everything below a stale node is stale already.
  if (std::exchange(_isPlaceStale, true)) return;
  for (Node& child : children()) child.InvalidatePlace();
}

Vec2 Node::anchorSpan() const {
  return _parent ? _parent->size() * (_anchorMax - _anchorMin) : Vec2(0);
}

// Where the offset is measured from, relative to the parent's pivot. In a parent 200 wide with
// pivot 0.5, both anchors at x = 1 give (1 - 0.5) * 200 = 100, the right edge.
Vec3 Node::anchorPoint() const {
  if (!_parent) return Vec3(0);
  const Vec2 fraction = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
  return {(fraction - _parent->_pivot) * _parent->size(), 0};
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  Change(_anchorMin, min);
  Change(_anchorMax, max);
  InvalidateSize();
}

void Node::SetSizeDelta(Vec2 delta) {
  // Needed although Change compares too: InvalidateSize would mark the layouts up to the root
  // stale for nothing.
  if (delta == _sizeDelta) return;
  Change(_sizeDelta, delta);
  InvalidateSize();
}

// In a parent 200 wide with both pivots 0.5, a left inset of 10 and a total of 40 give a width of
// 160 and a position of 10 - 40 * 0.5 = -10. The left edge is then at -90, which is 10 inside the
// parent's -100.
void Node::Stretch(Insets insets) {
  SetAnchors(Vec2(0), Vec2(1));
  SetSizeDelta(-insets.total());
  SetAnchoredPosition(Vec2(insets.left, insets.bottom) - insets.total() * _pivot);
}

void Node::InvalidateSize() {
  InvalidateLayout();
  for (Node& child : children()) {
    // A child whose anchors coincide spans nothing of its parent, so its size stays as it was.
    if (child._anchorMin != child._anchorMax) child.InvalidateSize();
  }
}

void Node::InvalidateLayout() {
  for (Node* node = this; node; node = node->_parent.get()) node->_isLayoutStale = true;
}
