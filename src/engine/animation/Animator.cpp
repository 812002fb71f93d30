/*
 * Moves playheads along clips and hands the poses to a Poser. An Animator has one playhead for
 * each layer; in the late frame each may take a transition, then advances and adds its pose, and
 * all are applied together. Triggers, bools and floats share one map, where an unset name reads as
 * 0. A Timeline runs a single clip to its end.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Time.h"

namespace {

/// Emits the events in [from, to).
void EmitEvents(const Clip& clip, float from, float to, Signal<const std::string&>& signal) {
  for (const ClipEvent& event : clip.events) {
    // Moves a looping event to its first occurrence at or after `from`: with a length of 2, an
    // event at 0.5 and `from` at 3.9, ceil(1.7) gives 2 rounds, so 4.5.
    const float rounds = clip.loop ? std::max(std::ceil((from - event.time) / clip.length), 0.0f) : 0;
    const float time = event.time + rounds * clip.length;
    if (time >= from && time < to) signal.Emit(event.name);
  }
}

}  // namespace

Animator::Animator(const AnimationSet& set) {
  for (const AnimationLayer& layer : set.layers) _playheads.push_back({&layer, &layer.states.front()});
}

void Animator::SetFloat(std::string_view name, float value) {
  _parameters[std::string(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = _parameters.find(name);
  return found != _parameters.end() ? found->second : 0;
}

void Animator::Play(std::string_view state, float normalizedTime, int layer) {
  Playhead& head = _playheads.at(layer);
  head.clip = &head.layer->State(state);
  head.time = normalizedTime * head.clip->length;
}

void Animator::TakeTransition(Playhead& head) {
  for (const Transition& way : head.layer->transitions) {
    if (!way.from.empty() && way.from != head.clip->name) continue;
    // A way without a trigger is skipped when its target is already playing; otherwise it would
    // restart that clip every frame.
    if (way.trigger.empty() ? way.to == head.clip->name : !GetBool(way.trigger)) continue;
    if ((!way.when.empty() && !GetBool(way.when)) || GetBool(way.unless)) continue;
    if (!way.trigger.empty()) ResetTrigger(way.trigger);
    head = {head.layer, &head.layer->State(way.to)};
    return;
  }
}

void Animator::Advance(Playhead& head) {
  const float before = std::exchange(head.time, head.time + Time::delta() * speed);
  EmitEvents(*head.clip, before, head.time, onEvent);
  if (head.time > head.clip->length && !head.clip->next.empty())
    head = {head.layer, &head.layer->State(head.clip->next)};
  // Whole rounds are dropped before single precision starts to lose frames.
  if (head.clip->loop && head.time > 64 * head.clip->length) head.time -= 63 * head.clip->length;
}

void Animator::OnLateFrame() {
  for (Playhead& head : _playheads) {
    TakeTransition(head);
    Advance(head);
    const Clip& clip = *head.clip;
    // The offset is a fraction of the clip's length and shifts only the pose, not the events.
    const float time = head.time + GetFloat(clip.offset) * clip.length;
    _poser.Add(node(), clip, clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length));
  }
  _poser.Apply();
}

void Timeline::Play(const Clip& clip) {
  _clip = &clip;
  _time = 0;
}

void Timeline::Stop() {
  if (!_clip) return;
  _poser.Add(node(), *_clip, _clip->length);
  _poser.Apply();
  // Cleared before the signal, so that a listener can start another clip without losing it.
  _clip = nullptr;
  onStopped.Emit();
}

void Timeline::OnLateFrame() {
  if (!_clip) return;
  const float before = std::exchange(_time, _time + Time::delta());
  _poser.Add(node(), *_clip, _time);
  _poser.Apply();
  EmitEvents(*_clip, before, _time, onEvent);
  // Checked again because a listener of onEvent may have called Stop.
  if (_clip && _time > _clip->length) Stop();
}
