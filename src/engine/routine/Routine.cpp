/*
 * Holds the started routines and runs each from one wait to the next. Launch takes the first step,
 * Resume the later ones when the wait is over, and Stop destroys the outermost frame with those
 * nested in it.
 */
#include "engine/routine/Routine.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Component.h"

namespace {

std::vector<std::shared_ptr<RoutineRun>> runs;

}  // namespace

std::shared_ptr<RoutineRun> Routines::Launch(Component& owner, Routine<> routine) {
  const auto run = runs.emplace_back(std::make_shared<RoutineRun>());
  run->owner = owner;
  routine._frame.promise().run = run.get();
  run->outermost = run->innermost = std::exchange(routine._frame, {});
  if (run->owner) {
    Step(*run);
  } else {
    Stop(*run);
  }
  return run;
}

void Routines::Step(RoutineRun& run) {
  run.wait = nullptr;
  run.isExecuting = true;
  run.innermost.resume();
  run.isExecuting = false;

  if (run.outermost.done())
    run.error = Routine<>::Frame::from_address(run.outermost.address()).promise().error;
  if (run.error && run.waiterCount == 0) Guarded([&] { std::rethrow_exception(run.error); });
  if (run.outermost.done() || run.isStopRequested) Stop(run);
}

void Routines::Stop(RoutineRun& run) {
  run.isStopRequested = true;
  // A frame cannot be destroyed while it runs; Step does it afterwards.
  if (run.isExecuting || !run.outermost) return;
  run.wait = nullptr;
  // Emptied first, so that destructors that stop the run again find it ended.
  std::exchange(run.outermost, {}).destroy();
}

void Routines::StopAll(const Component& owner) {
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i]->owner.get() == &owner) Stop(*runs[i]);
  }
}

void Routines::Resume(Wait::Phase phase) {
  // By index and up to the old count: a step may add runs, which then wait for the next pass.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    if (!run.owner) Stop(run);
    if (!run.wait || run.wait->phase() != phase) continue;
    try {
      if (!run.wait->IsOver()) continue;
    } catch (const std::exception&) {
      // Resuming throws it at the routine's co_await.
      run.wait->_error = std::current_exception();
    }
    if (run.outermost) Step(run);
  }
  std::erase_if(runs, [](const auto& run) { return !run->outermost; });
}
