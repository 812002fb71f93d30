/*
 * Plays tweens and sequences from one list, which Tweens::Step moves forward. Start puts a state
 * on the list, and Tween handles refer to it weakly and change it through Edit. A state with a
 * beginning drives a setter; one without is a sequence, which advances its steps itself from Show.
 * Insert marks such a step as nested, so the list drops it and the sequence keeps it alive.
 * Killing only marks a state as dead, and Step removes it once its loop is over.
 */
#include "engine/tween/Tween.h"

#include <limits>

#include "engine/base/Guarded.h"

struct TweenState {
  struct Entry {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  Handle<const SceneObject> owner;
  // Empty when no target was set, which must not be mistaken for a target that has gone: only the
  // latter orphans the tween.
  std::optional<Handle<const SceneObject>> target;
  Tweens::Beginning beginning;
  Tweens::Setter setter;
  Action onComplete, onKill;
  std::vector<Entry> steps;
  std::optional<Curve> curve;
  Ease ease = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  float duration = 0, delay = 0, lastStepStart = 0;
  double elapsed = 0;
  int loops = 1, cycle = 0;
  bool isUnscaled = false, isPaused = false, isNested = false, isFinished = false, isDead = false;

  double totalDuration() const {
    // The delay counts once, not per cycle: a delay of 1 and 3 loops of 2 seconds make 7.
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
  }

  bool isOrphaned() const { return !owner || (target && !*target); }

  /// Moves forward to `time`. Callbacks may kill the tween, which stops it on the spot.
  void Advance(double time) {
    if (isFinished || time < delay) return;
    const bool isAtEnd = time >= totalDuration();
    // With a delay of 1 and a duration of 2, time 5.5 falls in cycle 2 at position 0.5. At the
    // very end the division would give one cycle too many, hence loops - 1.
    const int lastCycle = isAtEnd        ? loops - 1
                          : duration > 0 ? static_cast<int>((time - delay) / duration)
                                         : 0;
    // A long step may pass several cycles. Each is shown to its end, so that the callbacks of its
    // steps run, and then the steps are made ready for the next one.
    for (; cycle < lastCycle && !isDead; ++cycle) {
      Show(duration);
      RewindSteps();
    }
    if (!isDead) Show(isAtEnd ? duration : static_cast<float>(time - delay - double{duration} * cycle));
    // Marked as finished before the callback runs, so a callback that restarts the tween clears
    // the mark again and Step lets it live.
    if (!isAtEnd || isDead || std::exchange(isFinished, true)) return;
    // The copy stays alive if the callback sets another action on this tween.
    if (const Action callback = onComplete; callback && !isOrphaned()) callback();
  }

  void Show(float position) {
    if (loopType == LoopType::Yoyo && cycle % 2 == 1) return ShowSilently(duration - position);
    if (beginning) return Apply(position);
    for (size_t i = 0; i < steps.size() && !isDead; ++i) {
      // The entry is copied and the loop goes by index because a callback may add steps to this
      // sequence and so move the vector's contents.
      const auto [start, step] = steps[i];
      if (position >= duration) {
        // Uses the step's own total rather than position - start, which rounding could leave just
        // short of the end.
        step->Advance(step->totalDuration());
      } else if (position >= start) {
        step->Advance(position - start);
      }
    }
  }

  /// The way back of a yoyo runs no callbacks.
  void ShowSilently(float position) {
    if (beginning) return Apply(position);
    // Goes from the last step to the first, so where two steps set the same thing, the one added
    // first has the last word. Steps that end at or before the position are left alone, and those
    // still ahead are held at their start.
    for (size_t i = steps.size(); i-- > 0;) {
      TweenState& step = *steps[i].tween;
      const float local = position - steps[i].start - step.delay;
      if (local < step.duration) step.ShowSilently(std::max(local, 0.0f));
    }
  }

  void Apply(float position) {
    if (isOrphaned()) return;
    // The start value is read on first use, not when the tween is made. Rewind keeps the setter,
    // so later cycles and restarts begin from that same value.
    if (!setter) setter = beginning();
    const float t = duration > 0 ? position / duration : 1;
    setter(curve ? curve->Evaluate(t) : Eased(ease, t));
  }

  void RewindSteps() {
    for (const Entry& step : steps) step.tween->Rewind();
  }

  void Rewind() {
    elapsed = cycle = 0;
    isFinished = false;
    RewindSteps();
  }

  void Complete() {
    if (loops >= 0 && !isDead) Advance(totalDuration());
    Kill();
  }

  void Kill() {
    // Set before anything else runs, so a kill from within onKill returns here and onKill runs
    // only once.
    if (std::exchange(isDead, true)) return;
    for (const Entry& step : steps) step.tween->Kill();
    // Still runs when only the target has gone, but not without the owner.
    if (onKill && owner) Guarded(onKill);
  }
};

namespace {

std::vector<std::shared_ptr<TweenState>> playing;

/// Those started meanwhile are left alone.
void ForEachPlaying(auto&& visit) {
  // Callbacks may start tweens and make the list grow, so it is walked by index up to the count at
  // the start. The reference below is to the state itself, which does not move with the list.
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    TweenState& tween = *playing[i];
    if (!tween.isDead && !tween.isNested) visit(tween);
  }
}

void ForEachOf(const SceneObject& target, auto&& visit) {
  ForEachPlaying([&](TweenState& tween) {
    if (tween.target && tween.target->get() == &target) visit(tween);
  });
}

}  // namespace

Tween Tween::Edit(auto&& change) const {
  const Tween self = *this;  // A callback may overwrite the variable that this call was made on.
  // The lock also keeps the state alive until the change is done.
  if (const auto state = _state.lock(); state && !state->isDead) change(*state);
  return self;
}

Tween Tween::SetEase(Ease ease) const {
  return Edit([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
  // A curve takes precedence over a named ease, even one set later.
  return Edit([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
  return Edit([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Edit([&](TweenState& tween) {
    tween.loops = count == 0 ? 1 : count;
    tween.loopType = type;
  });
}

Tween Tween::SetUnscaled() const {
  return Edit([](TweenState& tween) { tween.isUnscaled = true; });
}

Tween Tween::SetTarget(const SceneObject& target) const {
  return Edit([&](TweenState& tween) { tween.target = target; });
}

Tween Tween::OnComplete(Action action) const {
  return Edit([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::OnKill(Action action) const {
  return Edit([&](TweenState& tween) { tween.onKill = std::move(action); });
}

Tween Tween::Insert(float time, const Tween& step) const {
  return Edit([&](TweenState& sequence) {
    const auto added = step._state.lock();
    if (!added) return;
    if (added->loops < 0) throw std::logic_error("an endless tween cannot be a step of a sequence");
    added->isNested = true;
    sequence.steps.push_back({time, added});
    // The step's delay and loops are counted as they are now; changing them later does not
    // lengthen the sequence. A step of 1.5 seconds at time 1 stretches a sequence of 2 seconds to
    // 2.5.
    sequence.duration = std::max(sequence.duration, time + static_cast<float>(added->totalDuration()));
  });
}

Tween Tween::Append(const Tween& step) const {
  // Notes the old end as the place for Join before Insert moves it. After appending 2 seconds and
  // joining 3, the next step starts at 3.
  return Edit([&](TweenState& sequence) { Insert(sequence.lastStepStart = sequence.duration, step); });
}

Tween Tween::Join(const Tween& step) const {
  return Edit([&](TweenState& sequence) { Insert(sequence.lastStepStart, step); });
}

Tween Tween::AppendInterval(float seconds) const {
  return Edit([&](TweenState& sequence) { Append(Tweens::Start(*sequence.owner, seconds, {})); });
}

Tween Tween::AppendCallback(Action action) const {
  return Edit(
      [&](TweenState& sequence) { Append(Tweens::Start(*sequence.owner, 0, {}).OnComplete(action)); });
}

bool Tween::isActive() const {
  const auto state = _state.lock();
  return state && !state->isDead && !state->isFinished;
}

bool Tween::isPlaying() const {
  return isActive() && !_state.lock()->isPaused;
}

void Tween::Pause() const {
  Edit([](TweenState& tween) { tween.isPaused = true; });
}

void Tween::Play() const {
  Edit([](TweenState& tween) { tween.isPaused = false; });
}

void Tween::Restart() const {
  // The delay is waited out again, since elapsed returns to 0. A paused tween resumes.
  Edit([](TweenState& tween) { tween.Rewind(); }).Play();
}

void Tween::Complete() const {
  Edit([](TweenState& tween) { tween.Complete(); });
}

void Tween::Kill() const {
  Edit([](TweenState& tween) { tween.Kill(); });
}

Tween Tweens::Start(const SceneObject& owner, float seconds, Beginning beginning) {
  const auto state = playing.emplace_back(std::make_shared<TweenState>());
  state->owner = owner;
  state->duration = std::max(seconds, 0.0f);
  state->ease = beginning ? Ease::OutQuad : Ease::Linear;
  state->beginning = std::move(beginning);
  Tween tween;
  tween._state = state;
  return tween;
}

void Tweens::Kill(const SceneObject& target) {
  ForEachOf(target, [](TweenState& tween) { tween.Kill(); });
}

void Tweens::Complete(const SceneObject& target) {
  ForEachOf(target, [](TweenState& tween) { tween.Complete(); });
}

void Tweens::KillOwnedBy(const SceneObject& owner) {
  ForEachPlaying([&](TweenState& tween) {
    if (tween.owner.get() == &owner) tween.Kill();
  });
}

void Tweens::Step() {
  ForEachPlaying([](TweenState& tween) {
    // Comes before the check for a pause, so that a paused tween also ends with its owner or
    // target.
    if (tween.isOrphaned()) return tween.Kill();
    if (tween.isPaused) return;
    tween.elapsed += tween.isUnscaled ? Time::Step : Time::delta();
    bool hasFailed = true;
    Guarded([&] {
      tween.Advance(tween.elapsed);
      // Not reached if Advance throws, so a tween that failed is killed below instead of failing
      // again in the next step.
      hasFailed = false;
    });
    if (tween.isFinished || hasFailed) tween.Kill();
  });
  // Waits until the loop is over, because removing entries during it would shift the indices.
  std::erase_if(playing, [](const auto& tween) { return tween->isDead || tween->isNested; });
}
