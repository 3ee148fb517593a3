#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/handle.h"
#include "engine/time/frame.h"

class Owner;
class RoutineRun;

// What a routine can wait for. Every wait lasts at least until the next frame, except EndOfFrame.
struct Wait {
  enum class Kind { Time, EndOfFrame, FixedStep };

  static Wait NextFrame() { return {}; }
  static Wait Seconds(float seconds, Clock clock) { return {Kind::Time, seconds, clock}; }
  static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
  // The next fiftieth of a second of game time.
  static Wait FixedStep() { return {Kind::FixedStep}; }

  Kind kind = Kind::Time;
  float seconds = 0;
  Clock clock = Clock::Real;
};

// Work that goes on over several frames, started with Owner::Run:
//
//   Routine Oven::Bake() {
//     co_await Wait::Seconds(2, Clock::Game);
//     while (!_doorOpen) co_await Wait::NextFrame();
//     Routine cooling = Cool();
//     co_await cooling;
//   }
//
// A nested routine must be named first: g++ 12 frees twice a temporary that owns memory inside a co_await expression.
// Take parameters by value, and never make a lambda with captures a routine: both would be gone by the second step.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }

    struct Nested : std::suspend_always {
      Routine& routine;
      void await_resume() const { routine.RethrowError(); }
    };
    Nested await_transform(Routine& routine) {
      nested = &routine;
      return {{}, routine};
    }

    Wait wait;
    Routine* nested = nullptr;
    std::exception_ptr error;
  };

  // One that has nothing to do.
  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine();

  bool IsDone() const { return !_frame || _frame.done(); }

 private:
  friend class RoutineRun;

  explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
  void RethrowError() const;

  std::coroutine_handle<promise_type> _frame;
};

// A started routine. It is harmless to ask or stop one that has ended, or an empty one.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutineRun& run);

  bool IsRunning() const;
  void Stop();

 private:
  Handle<RoutineRun> _run;
};

namespace Routines {

int Count();

// For Owner and the Runtime.
RoutineHandle Start(Owner& owner, Routine routine);
void Update();
void EndFrame();
void Clear();

}  // namespace Routines
