/*
 * Gathers input as it arrives and hands it out one frame at a time. The feeding calls fill `queue`
 * and `incoming`; `BeginFrame` then moves them into `touches` and `current`, which the readers see
 * until the next frame. The pointer and the composition skip this and change at once. All of it
 * lives in one `state`, which `Reset` replaces whole.
 */
#include "engine/input/Input.h"

#include <vector>

#include "engine/input/BackKeyHold.h"
#include "engine/scene/Time.h"

namespace {

struct FingerEvent {
  int fingerId;
  TouchPhase phase;
  Vec2 position;
};

struct Keyboard {
  std::vector<Key> keys;
  std::string text;
  float wheel = 0;
};

struct State {
  std::vector<FingerEvent> queue;
  std::vector<Touch> touches;
  Keyboard incoming, current;
  int backHolders = 0;
  std::string composition;
  Vec2 pointer{0};
} state;
/// Holders from before a reset give nothing back.
int resets = 0;

/// False when the finger already began or ended in this frame, so the event must wait for the next.
bool Apply(const FingerEvent& event) {
  const auto touch = std::ranges::find(state.touches, event.fingerId, &Touch::fingerId);
  if (touch == state.touches.end()) {
    // Only a press makes a touch. Moves of a mouse that is not held end here, having already set
    // the pointer.
    if (event.phase == TouchPhase::Began)
      state.touches.push_back({event.fingerId, event.phase, event.position});
    return true;
  }
  // For a press and release within one frame, the press is applied and the release waits here. In
  // the next frame the touch is stationary, and the release goes through.
  if (touch->phase == TouchPhase::Began || touch->isLifted()) return false;
  if (event.phase == TouchPhase::Began) return true;
  if (event.phase == TouchPhase::Moved) {
    if (event.position == touch->position) return true;
    // Several moves in one frame add up: from 0 to 3 and then to 5 gives a delta of 5.
    touch->deltaPosition += event.position - std::exchange(touch->position, event.position);
  }
  touch->phase = event.phase;
  return true;
}

}  // namespace

std::span<const Touch> Input::touches() {
  return state.touches;
}
std::span<const Key> Input::keys() {
  return state.current.keys;
}
bool Input::WasPressed(Key key) {
  return std::ranges::count(state.current.keys, key) > 0;
}
ScopeExit<std::function<void()>> BackKey::Hold() {
  ++state.backHolders;
  // Remembers the reset count, because `Reset` has already put `backHolders` to zero and a late
  // release would take it below.
  return ScopeExit<std::function<void()>>([generation = resets] {
    if (resets == generation) --state.backHolders;
  });
}
bool Input::ConsumeBack() {
  return std::erase(state.current.keys, Key::Back) > 0;
}
float Input::ConsumeWheel() {
  return std::exchange(state.current.wheel, 0);
}
bool Input::isWheelTurning() {
  return state.current.wheel != 0;
}
Vec2 Input::pointer() {
  return state.pointer;
}
const std::string& Input::typedText() {
  return state.current.text;
}
const std::string& Input::composition() {
  return state.composition;
}

void Input::Press(int fingerId, Vec2 position) {
  state.queue.push_back({fingerId, TouchPhase::Began, state.pointer = position});
}

void Input::Move(int fingerId, Vec2 position) {
  state.queue.push_back({fingerId, TouchPhase::Moved, state.pointer = position});
}

void Input::Release(int fingerId) {
  state.queue.push_back({fingerId, TouchPhase::Ended});
}

void Input::CancelTouches() {
  // Presses still waiting are dropped and never begin. The touches already seen get a cancel, so
  // whoever follows them learns that they ended.
  state.queue.clear();
  for (const Touch& touch : state.touches) state.queue.push_back({touch.fingerId, TouchPhase::Canceled});
}

void Input::PressKey(Key key) {
  state.incoming.keys.push_back(key);
}
void Input::TurnWheel(float notches) {
  state.incoming.wheel += notches;
}
void Input::Compose(std::string_view text) {
  state.composition = text;
}

void Input::Type(std::string_view text) {
  state.incoming.text += text;
  // Committed text takes the place of what was being composed.
  state.composition.clear();
}

void Input::BeginFrame() {
  state.current = std::exchange(state.incoming, {});
  // Erased as the frame begins and not kept back, so the key does not turn up once the holder lets
  // go.
  if (state.backHolders > 0) std::erase(state.current.keys, Key::Back);
  // Lifted touches go before the queue is applied, so that the same finger can begin again in this
  // frame.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.isLifted(); });
  for (Touch& touch : state.touches)
    touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}, Time::Step};
  // `Apply` does its work inside the search, which stops at the first event that must wait. That
  // event and all after it stay queued, even those of other fingers, so the order is kept.
  state.queue.erase(state.queue.begin(), std::ranges::find_if_not(state.queue, Apply));
}

void Input::Reset() {
  state = {};
  ++resets;
}
