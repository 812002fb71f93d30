/*
 * Step passes each touch to Follow, which starts, moves or ends the one tracked finger in `state`,
 * and then gives the wheel to a drag handler under the pointer. A press climbs from the graphic
 * that was hit to the nearest enabled press handler, and the enabled press handlers on that node
 * hear of it through Tell. A drag handler that accepts the movement takes the press away from
 * them.
 */
#include "engine/widgets/EventSystem.h"

#include "engine/base/Guarded.h"
#include "engine/draw/Graphic.h"

namespace {

/// Widgets follow one finger at a time, so that two buttons can never answer in the same frame.
struct Finger {
  int id;
  Vec2 start;
  // `hit` is the node of the graphic, where the search for a drag handler starts; `pressed` is the
  // node that hears the press, emptied when a drag takes over.
  Handle<Node> hit, pressed;
  Handle<DragHandler> dragged;
};

struct State {
  bool isEnabled = true;
  Handle<Node> selected;
  std::optional<Finger> finger;
} state;

Handle<Node> NodeAt(Vec2 screenPoint) {
  const Handle<Graphic> graphic = Graphic::At(screenPoint);
  return graphic ? &graphic->node() : nullptr;
}

template <class Handler>
Handle<Handler> Above(Handle<Node> node, auto accepts) {
  for (; node; node = node->parent()) {
    const Handle<Handler> handler = node->Get<Handler>();
    // `accepts` is asked from the nearest handler upwards and no further than the first that
    // agrees, so OnBeginDrag may run on several handlers before one takes the drag.
    if (handler && handler->isEnabled() && accepts(*handler)) return handler;
  }
  return {};
}

void Tell(Handle<Node> node, void (PressHandler::*event)()) {
  // Node and count are checked on each round, because the handler just called may have removed
  // components or the node itself.
  for (size_t i = 0; node && i < node->components().size(); ++i) {
    auto* handler = node->components()[i].As<PressHandler>();
    if (handler && handler->isEnabled()) Guarded([&] { (handler->*event)(); });
  }
}

void Press(const Touch& touch) {
  // Selection and finger are set before OnPointerDown is sent, so a handler can still select
  // something else.
  state.selected = EventSystem::PressTargetAt(touch.position);
  state.finger = {touch.fingerId, touch.position, NodeAt(touch.position), state.selected};
  Tell(state.selected, &PressHandler::OnPointerDown);
}

void Move(Finger& finger, const Touch& touch) {
  const Vec2 travel = touch.position - finger.start;
  // If no handler accepts, `dragged` stays empty and the search is repeated on the next move with
  // the longer or turned travel.
  if (!finger.dragged && glm::length(travel) > EventSystem::dragThreshold) {
    finger.dragged =
        Above<DragHandler>(finger.hit, [&](DragHandler& handler) { return handler.OnBeginDrag(travel); });
    // Emptying `pressed` here keeps Release from sending a second OnPointerUp or a click.
    if (finger.dragged) Tell(std::exchange(finger.pressed, {}), &PressHandler::OnPointerUp);
  }
  if (finger.dragged) finger.dragged->OnDrag(touch);
}

void Release(bool isClick) {
  // Needs a tracked finger. It is taken out of `state` first, so handlers called below already
  // find none.
  const Finger finger = *std::exchange(state.finger, {});
  if (finger.dragged) finger.dragged->OnEndDrag();
  Tell(finger.pressed, &PressHandler::OnPointerUp);
  if (isClick) Tell(finger.pressed, &PressHandler::OnPointerClick);
}

void Follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    state.selected = {};
    if (state.isEnabled && !state.finger) Press(touch);
  } else if (state.finger && state.finger->id == touch.fingerId) {
    if (!touch.isLifted()) return Move(*state.finger, touch);
    // A click needs the same press target, not the same graphic: pressing a button's label and
    // lifting over its background counts.
    Release(touch.phase == TouchPhase::Ended &&
            EventSystem::PressTargetAt(touch.position) == state.finger->pressed);
  }
}

void TurnWheel() {
  if (!Input::isWheelTurning()) return;
  const Handle<Node> hit = NodeAt(Input::pointer());
  if (!hit) return;
  // The wheel is consumed once a graphic is under the pointer, even if no handler wants it; over
  // empty screen it is left unread.
  const float notches = Input::ConsumeWheel();
  const auto handler = Above<DragHandler>(hit, [](DragHandler&) { return true; });
  if (handler) handler->OnWheel(notches);
}

}  // namespace

void EventSystem::SetEnabled(bool isEnabled) {
  state.isEnabled = isEnabled;
}
bool EventSystem::isEnabled() {
  return state.isEnabled;
}
void EventSystem::Select(Handle<Node> node) {
  state.selected = node;
}
void EventSystem::Reset() {
  state = {};
}

Handle<Node> EventSystem::selected() {
  // The stored handle outlives inactivity, so the selection returns with the node unless something
  // replaced it.
  return state.selected && state.selected->isActiveInHierarchy() ? state.selected : nullptr;
}

Handle<Node> EventSystem::PressTargetAt(Vec2 screenPoint) {
  const auto handler = Above<PressHandler>(NodeAt(screenPoint), [](PressHandler&) { return true; });
  return handler ? &handler->node() : nullptr;
}

void EventSystem::Step() {
  Guarded([] {
    // SetEnabled only sets the flag; a held finger is let go here, on the next step, without a
    // click.
    if (state.finger && !state.isEnabled) Release(false);
    for (const Touch& touch : Input::touches()) Follow(touch);
    if (state.isEnabled) TurnWheel();
  });
}
