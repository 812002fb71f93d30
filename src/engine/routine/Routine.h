#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "engine/scene/Handle.h"

class Component;
class Wait;

/// One started routine with everything it is waiting on inside. The scheduler's record; see Task.
struct RoutineRun {
  Handle<Component> owner;
  /// Null once it has ended.
  std::coroutine_handle<> outermost;
  std::coroutine_handle<> innermost;
  /// Lives in the innermost frame.
  Wait* wait = nullptr;
  std::exception_ptr error;
  int waiterCount = 0;
  bool isExecuting = false;
  bool isStopRequested = false;
};

/// What the promises of all routines share.
struct RoutinePromiseBase {
  RoutineRun* run = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
  /// A method's routine may run on an owner that outlives its object; `this` stays valid all the same.
  std::shared_ptr<const SceneObject> self;

  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) noexcept {
      return ended.promise().caller;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct RoutineResult : RoutinePromiseBase {
  std::optional<T> value;
  void return_value(T result) { value.emplace(std::move(result)); }
};

template <>
struct RoutineResult<void> : RoutinePromiseBase {
  void return_void() {}
};

/// A flow that waits: a coroutine with its result by `co_return`. It does nothing until it is awaited
/// (it then runs inside the waiter, which gets its result or exception without losing a frame) or given
/// to `StartRoutine`. Take parameters by value, and never write one as a capturing lambda.
template <class T = void>
class [[nodiscard]] Routine {
public:
  struct promise_type : RoutineResult<T> {
    promise_type() = default;
    template <class Self, class... Rest>
    explicit promise_type(Self& object, Rest&...) {
      if constexpr (std::is_convertible_v<Self*, const SceneObject*>)
        this->self = object.weak_from_this().lock();
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }

  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    _frame.promise().run = caller.promise().run;
    _frame.promise().caller = caller;
    return _frame;
  }

  T await_resume() {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*_frame.promise().value);
  }

private:
  friend class Routines;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// Base of everything a routine can wait for; see Waits.h. The scheduler asks once a frame.
class Wait {
public:
  enum class Phase { Frame, FrameEnd };

  virtual ~Wait() = default;
  virtual bool IsOver() = 0;
  virtual Phase phase() const { return Phase::Frame; }

  bool await_ready() { return IsOver(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    waiter.promise().run->innermost = waiter;
    waiter.promise().run->wait = this;
  }

  void await_resume() const {
    if (_error) std::rethrow_exception(_error);
  }

private:
  friend class Routines;
  std::exception_ptr _error;
};

template <class T = void>
class Task;

/// Resumes started routines, in the order they were started.
class Routines {
public:
  template <class T>
  static Task<T> Start(Component& owner, Routine<T> routine);
  /// Runs the destructors of its frames; a routine that stops itself goes on until its next wait.
  static void Stop(RoutineRun& run);
  static void StopAll(const Component& owner);
  static void Resume(Wait::Phase phase);

private:
  template <class T>
  static Routine<> StoreResult(Routine<T> routine, std::shared_ptr<std::optional<T>> result) {
    result->emplace(co_await routine);
  }

  static std::shared_ptr<RoutineRun> Launch(Component& owner, Routine<> routine);
  static void Step(RoutineRun& run);
};

/// A started routine. Dropping it changes nothing; awaiting it waits for the end and gives the result or
/// the exception. An exception that nobody awaits is reported as a fault.
template <class T>
class Task {
public:
  bool isRunning() const { return _run && _run->outermost && !_run->isStopRequested; }

  void Stop() {
    if (const auto run = _run) Routines::Stop(*run);
  }

  auto operator co_await() const { return Ending(*this); }

private:
  friend class Routines;
  using Result = std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>>;

  class Ending;

  std::shared_ptr<RoutineRun> _run;
  std::shared_ptr<Result> _result;
};

template <class T>
class Task<T>::Ending : public Wait {
public:
  explicit Ending(Task task) : _task(std::move(task)) { CountWaiter(1); }
  Ending(const Ending&) = delete;
  ~Ending() override { CountWaiter(-1); }

  bool IsOver() override { return !_task.isRunning(); }

  T await_resume() const {
    if (_task._run && _task._run->error) std::rethrow_exception(_task._run->error);
    if constexpr (!std::is_void_v<T>) {
      if (!_task._result || !*_task._result) throw std::runtime_error("the awaited routine was stopped");
      return **_task._result;
    }
  }

private:
  void CountWaiter(int change) {
    if (_task._run) _task._run->waiterCount += change;
  }

  Task _task;
};

template <class T>
Task<T> Routines::Start(Component& owner, Routine<T> routine) {
  Task<T> task;
  if constexpr (std::is_void_v<T>) {
    task._run = Launch(owner, std::move(routine));
  } else {
    task._result = std::make_shared<std::optional<T>>();
    task._run = Launch(owner, StoreResult(std::move(routine), task._result));
  }
  return task;
}
