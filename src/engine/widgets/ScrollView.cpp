/*
 * Moves the content along one axis by a single offset, which the finger sets while dragging and
 * OnFrame otherwise. OnFrame eases towards `_goal` if there is one, and else coasts on
 * `_velocity`. These movements and JumpTo go through SetOffset, which also reports a changed
 * index.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/draw/View.h"
#include "engine/scene/Time.h"

namespace {

constexpr float SpeedKeptPerFrame = 0.955f;
constexpr float GlidePerFrame = 0.25f;
constexpr float WheelStep = 180;

}  // namespace

void ScrollView::SetContent(Node& node) {
  content = node;
  const bool isVertical = axis == Axis::Vertical;
  node.SetAnchors(isVertical ? Vec2(0, 1) : Vec2(0, 0), isVertical ? Vec2(1, 1) : Vec2(0, 1));
  node.SetPivot(isVertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
  // Across the axis the size delta becomes 0, so the content is exactly as wide (or high) as its
  // parent; along it, its own size stays.
  node.SetSizeDelta(node.sizeDelta() * (isVertical ? Vec2(0, 1) : Vec2(1, 0)));
}

float ScrollView::offset() const {
  return Along(content->anchoredPosition());
}

float ScrollView::maxOffset() const {
  return std::max((content->size() - node().size())[static_cast<int>(axis)], 0.0f);
}

void ScrollView::SetOffset(float offset) {
  const int before = index();
  content->SetAnchoredPosition(axis == Axis::Vertical ? Vec2(0, offset) : Vec2(-offset, 0));
  if (index() != before) onIndexChanged.Emit(index());
}

void ScrollView::JumpTo(float offset) {
  // maxOffset depends on the content's size, so the layout must be current before clamping.
  LayoutPass::Rebuild(*content);
  _goal.reset();
  _velocity = 0;
  SetOffset(std::clamp(offset, 0.0f, maxOffset()));
}

void ScrollView::GlideTo(float offset) {
  // With a step of 100, an offset of 260 glides to 300.
  _goal = std::clamp(snapStep > 0 ? std::round(offset / snapStep) * snapStep : offset, 0.0f, maxOffset());
  _velocity = 0;
}

void ScrollView::Reveal(const Node& item) {
  const auto inView = [&](Vec2 corner) {
    return Vec2(node().InverseTransformPoint(item.TransformPoint({corner, 0})));
  };
  // At most one side matters for an item that fits: one reaching 30 units below a vertical view
  // gives `before` 30 and raises the offset by 30.
  const Vec2 before = glm::max(node().rect().min - inView(item.rect().min), Vec2(0));
  const Vec2 beyond = glm::max(inView(item.rect().max) - node().rect().max, Vec2(0));
  JumpTo(offset() + Along(before - beyond));
}

bool ScrollView::OnBeginDrag(Vec2 direction) {
  // Accepts directions within 60 degrees of the axis; others go to the handlers above.
  _isDragging = isDraggable && std::abs(Along(direction)) >= glm::length(direction) / 2;
  if (_isDragging) _goal.reset();
  return _isDragging;
}

void ScrollView::OnDrag(const Touch& touch) {
  // Two converted points are subtracted to get the movement in the view's own units rather than in
  // pixels.
  const float move = Along(ScreenToLocal(node(), touch.position) -
                           ScreenToLocal(node(), touch.position - touch.deltaPosition));
  const bool isPastAnEnd = offset() < 0 || offset() > maxOffset();
  SetOffset(offset() + move * (isPastAnEnd ? 0.35f : 1));
  // Blends in 40% of the newest speed, so one uneven frame does not decide the flick.
  _velocity = Lerp(_velocity, move / Time::Step, 0.4f);
}

void ScrollView::OnEndDrag() {
  _isDragging = false;
  // Aims 0.15 seconds ahead: offset 120 at speed 400 gives 180, which a step of 100 rounds to 200.
  // Without steps, OnFrame coasts on the velocity.
  if (snapStep > 0) GlideTo(offset() + _velocity * 0.15f);
}

void ScrollView::OnWheel(float notches) {
  // A turn of 0.2 notches would round back to the same step, so it counts as a whole one.
  if (snapStep > 0) notches = std::copysign(std::max(std::abs(notches), 1.0f), notches);
  // Counting from a pending goal lets quick notches add up.
  if (isDraggable) GlideTo(_goal.value_or(offset()) - notches * (snapStep > 0 ? snapStep : WheelStep));
}

void ScrollView::OnFrame() {
  if (_isDragging || !content) return;
  if (!_goal && (offset() < 0 || offset() > maxOffset())) GlideTo(offset());
  if (_goal) {
    const bool hasArrived = std::abs(*_goal - offset()) < 0.5f;
    // Covers a quarter of the remaining way per frame, 100 then 75 then 56.25, and lands exactly
    // on the goal once within half a unit.
    SetOffset(hasArrived ? *std::exchange(_goal, {}) : Lerp(offset(), *_goal, GlidePerFrame));
  } else if (_velocity != 0) {
    SetOffset(offset() + _velocity * Time::Step);
    _velocity = std::abs(_velocity) < 20 ? 0 : _velocity * SpeedKeptPerFrame;
  }
}
