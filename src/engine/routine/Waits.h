#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Time.h"

/// `co_await NextFrame();`
class [[nodiscard]] NextFrame : public Wait {
public:
  bool IsOver() override { return Time::frame() > _start; }

private:
  int64_t _start = Time::frame();
};

/// Resumes after this frame's hooks, tweens and layout, before doomed objects go.
class [[nodiscard]] EndOfFrame : public Wait {
public:
  bool await_ready() const { return false; }
  bool IsOver() override { return true; }
  Phase phase() const override { return Phase::FrameEnd; }
};

/// In game time, and at least until the next frame.
class [[nodiscard]] WaitSeconds : public NextFrame {
public:
  explicit WaitSeconds(float seconds) : _end(Time::now() + seconds) {}
  bool IsOver() override { return NextFrame::IsOver() && Time::now() >= _end; }

private:
  double _end;
};

/// Whatever the time scale.
class [[nodiscard]] WaitRealSeconds : public NextFrame {
public:
  explicit WaitRealSeconds(float seconds) : _end(Time::unscaledNow() + seconds) {}
  bool IsOver() override { return NextFrame::IsOver() && Time::unscaledNow() >= _end; }

private:
  double _end;
};

/// Asks at once, then every frame. The condition may capture the routine's locals by reference.
template <class Condition>
class [[nodiscard]] WaitUntil : public Wait {
public:
  explicit WaitUntil(Condition condition) : _condition(std::move(condition)) {}
  bool IsOver() override { return static_cast<bool>(_condition()); }

private:
  Condition _condition;
};

template <class Condition>
[[nodiscard]] auto WaitWhile(Condition condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}
