#include "engine/time/routine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/owner.h"

namespace {

constexpr float kFixedStep = 0.02f;
// Frame times do not add up exactly; without this, a wait of one second could take 61 frames.
constexpr float kSlack = 1e-4f;

}  // namespace

// One started routine, and what it waits for.
class RoutineRun : public Tracked {
 public:
  RoutineRun(Owner& owner, Routine routine) : _owner(owner), _era(owner._routineEra), _routine(std::move(routine)) {}

  bool IsRunning() const { return !_stopped && !_routine.IsDone() && _owner && _owner->_routineEra == _era; }
  void Stop() { _stopped = true; }

  void Step() {
    Guarded(*_owner, [this] {
      Advance(_routine);
      _routine.RethrowError();
    });
    _lastStep = Frame::Number();
  }

  void Update() {
    if (!IsRunning() || _lastStep == Frame::Number() || _wait.kind == Wait::Kind::EndOfFrame) return;
    const float delta = Frame::Delta(_wait.clock);
    _wait.seconds -= delta;
    const bool clockRuns = delta > 0 || _wait.clock == Clock::Real;
    if (clockRuns && !(_wait.seconds > kSlack)) Step();
  }

  void EndFrame() {
    if (IsRunning() && _wait.kind == Wait::Kind::EndOfFrame) Step();
  }

 private:
  // Runs the innermost routine until it waits; one that ends hands back to its caller within the same step.
  void Advance(Routine& routine) {
    while (!routine.IsDone() && IsRunning()) {
      auto& promise = routine._frame.promise();
      if (promise.nested) {
        Advance(*promise.nested);
        if (!promise.nested->IsDone() || !IsRunning()) return;
        promise.nested = nullptr;
      }
      routine._frame.resume();
      if (!routine.IsDone() && !promise.nested) {
        Await(promise.wait);
        return;
      }
    }
  }

  void Await(Wait wait) {
    const bool fixed = wait.kind == Wait::Kind::FixedStep;
    _wait = fixed ? Wait::Seconds(kFixedStep - std::fmod(Frame::Now(), kFixedStep), Clock::Game) : wait;
  }

  Handle<Owner> _owner;
  unsigned _era;
  Routine _routine;
  Wait _wait;
  std::int64_t _lastStep = 0;
  bool _stopped = false;
};

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

void Routine::RethrowError() const {
  if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

RoutineHandle::RoutineHandle(RoutineRun& run) : _run(run) {}

bool RoutineHandle::IsRunning() const { return _run && _run->IsRunning(); }

void RoutineHandle::Stop() {
  if (_run) _run->Stop();
}

namespace {

using RunList = std::vector<std::unique_ptr<RoutineRun>>;

RunList& Runs() { return Runtime::State<RunList>(); }

// By index, because a step may start further routines.
void ForEachRun(void (RoutineRun::*step)()) {
  RunList& runs = Runs();
  for (std::size_t i = 0, count = runs.size(); i < count; ++i) (*runs[i].*step)();
}

}  // namespace

namespace Routines {

int Count() {
  return static_cast<int>(std::ranges::count_if(Runs(), [](const auto& run) { return run->IsRunning(); }));
}

RoutineHandle Start(Owner& owner, Routine routine) {
  RoutineRun& run = *Runs().emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine)));
  run.Step();
  return RoutineHandle(run);
}

void Update() { ForEachRun(&RoutineRun::Update); }

void EndFrame() {
  ForEachRun(&RoutineRun::EndFrame);
  // The ended ones are taken out first, because the destructors of their locals may start others.
  RunList ended;
  for (auto& run : Runs()) {
    if (!run->IsRunning()) ended.push_back(std::move(run));
  }
  std::erase(Runs(), nullptr);
}

void Clear() { std::exchange(Runs(), {}); }

}  // namespace Routines
