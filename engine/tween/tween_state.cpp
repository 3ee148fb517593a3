/*
 * Turns passing time into cycles, shown values and callbacks. Advance feeds Play, which ends each
 * full cycle through EndCycle, then either finishes or shows the cycle under way. Pose is the
 * silent way in, used by a sequence to place its members without callbacks. A callback may pause
 * or kill the tween, so its state is checked again after callbacks before play goes on.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kShortestTime = 1e-5;
constexpr double kLongestTime = 1e9;
// Earlier cycles are skipped, so that a very short tween cannot stall a frame.
constexpr std::int64_t kMostCyclesAtOnce = 100;

}  // namespace

double TweenState::SafeSeconds(double seconds) {
  // NaN and negative times fail the comparison and become 0, which CyclesAt handles apart from the
  // division.
  return seconds >= kShortestTime ? std::min(seconds, kLongestTime) : 0;
}

TweenState::TweenState(Tracked& owner, Handle<Tracked> target, float seconds)
    : _owner(owner), _target(target), _duration(SafeSeconds(seconds)) {}

// A handle that never had a target differs from one whose target is gone, so timers are not taken
// for lost.
bool TweenState::HasLostTarget() const { return _target != Handle<Tracked>() && !_target; }

bool TweenState::IsAlive() const {
  return !_killed && _owner && !HasLostTarget() && (!_sequence || (*_sequence && (*_sequence)->IsAlive()));
}

bool TweenState::Goes() const { return !_paused && IsAlive() && (!_sequence || (*_sequence)->Goes()); }

double TweenState::Duration() { return settings.bySpeed ? SafeSeconds(Begin() / _duration) : _duration; }

double TweenState::Span() {
  // A delay of 1 and 3 cycles of 2 seconds span 7.
  return SafeSeconds(settings.cycles < 0 ? kLongestTime : settings.delay + Duration() * settings.cycles);
}

void TweenState::FixDuration(float distance) {
  // Until now `_duration` held the speed: 100 units at 50 a second become 2 seconds. Clearing the
  // mark keeps this from being done twice.
  if (std::exchange(settings.bySpeed, false)) _duration = SafeSeconds(distance / _duration);
}

void TweenState::BeginOnce() {
  if (!std::exchange(_begun, true)) FixDuration(Begin());
}

float TweenState::Laps(const Moment& moment) const {
  return settings.repeat == Repeat::Incremental ? static_cast<float>(moment.cycle) : 0;
}

void TweenState::Fire(const Action& action) {
  // A copy runs, because the callback may replace itself.
  if (action && _owner) Guarded(*_owner, Action(action));
}

void TweenState::Advance(float seconds) {
  _elapsed += seconds;
  Play(_elapsed);
}

double TweenState::CyclesAt(double time) const {
  const bool endless = settings.cycles < 0;
  if (time < settings.delay) return 0;
  // Without a length all cycles are over at once, but an endless tween gets one for each Play, or
  // it would never return.
  if (_duration == 0) return endless ? static_cast<double>(_cycle + 1) : settings.cycles;
  const double cycles = (time - settings.delay) / _duration;
  return endless ? cycles : std::min<double>(cycles, settings.cycles);
}

void TweenState::ShowCycle(std::int64_t cycle, double share, bool silent) {
  _shown = static_cast<double>(cycle) + share;
  const bool backwards = settings.repeat == Repeat::Yoyo && cycle % 2 == 1;
  Show({cycle, backwards ? 1 - share : share, backwards, silent});
}

void TweenState::Play(double time) {
  if (_finished || time < settings.delay || !Goes()) return;
  // Marked before the callback, so a tween paused by its own OnStart does not run it again.
  if (!std::exchange(_started, true)) {
    Fire(settings.onStart);
    if (!Goes()) return;
  }
  BeginOnce();

  const double cycles = CyclesAt(time);
  const auto whole = static_cast<std::int64_t>(cycles);
  // If 500 cycles are due and none is done, it goes on from 400 and plays the last 100.
  _cycle = std::max(_cycle, whole - kMostCyclesAtOnce);
  while (_cycle < whole) {
    if (!EndCycle()) return;
  }
  if (_cycle == settings.cycles) return Finish();
  if (_duration > 0) ShowCycle(_cycle, std::max(0.0, cycles - static_cast<double>(_cycle)), false);
  if (Goes()) Fire(settings.onUpdate);
}

bool TweenState::EndCycle() {
  ShowCycle(_cycle, 1, false);
  if (!Goes()) return false;
  const bool last = ++_cycle == settings.cycles;
  // Finish runs `call` for the last cycle, and Play skips its own update then, so the update is
  // sent from here.
  Fire(last ? settings.onUpdate : settings.call);
  if (IsAlive()) Fire(settings.onCycle);
  // A yoyo rewinds only once it is back at its start, after every second cycle.
  if (!last && IsAlive() && (settings.repeat != Repeat::Yoyo || _cycle % 2 == 0)) Rewound();
  return Goes();
}

void TweenState::Finish() {
  _finished = true;
  if (!_sequence) Kill();
  Fire(settings.call);
  Fire(settings.onComplete);
}

void TweenState::Pose(double time) {
  if (!IsAlive() || (time < settings.delay && !_begun)) return;
  BeginOnce();
  const double cycles = CyclesAt(time);
  if (cycles == _shown) return;
  // A whole number means the end of a cycle, not the start of the next: 2 gives cycle 1 with a
  // share of 1.
  const double cycle = std::max(0.0, std::ceil(cycles) - 1);
  ShowCycle(static_cast<std::int64_t>(cycle), cycles - cycle, true);
}

void TweenState::Rewind() {
  _cycle = 0;
  // `_begun` stays set, so the start value read the first time is used again.
  _started = _finished = false;
  Rewound();
}

void TweenState::Pause() {
  if (!std::exchange(_paused, true)) Fire(settings.onPause);
}

void TweenState::Complete() {
  if (settings.cycles < 0 || _finished) return Kill();
  BeginOnce();
  _finished = true;
  ShowCycle(settings.cycles - 1, 1, true);
  // Killed before OnComplete runs, so the callback already finds the tween ended.
  Kill();
  Fire(settings.onComplete);
}
