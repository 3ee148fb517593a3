/*
 * Implements the handles through which callers set up and steer tweens. Each setter writes one
 * field of the shared TweenState settings and returns a copy that refers to the same state, so
 * calls can be chained. Sequence first checks both sides with Takes and then hands the member's
 * state to its SequenceState. Handles whose state is gone are passed over.
 */
#include "engine/tween/tween.h"

#include "engine/tween/sequence_state.h"

namespace {

template <class T>
Tween Set(Tween tween, Handle<TweenState> state, T TweenState::Settings::* setting, T value) {
  if (state) state->settings.*setting = std::move(value);
  return tween;
}

using Settings = TweenState::Settings;

// The handle must not be empty here; the callers make sure of it through Takes or IsAlive.
SequenceState& AsSequence(Handle<TweenState> state) { return dynamic_cast<SequenceState&>(*state); }

}  // namespace

Tween::Tween(TweenState& state) : _state(state) {}

Tween Tween::Ease(::Ease ease) { return Set(*this, _state, &Settings::ease, ease); }
Tween Tween::Clock(::Clock clock) { return Set(*this, _state, &Settings::clock, clock); }
Tween Tween::Delay(float seconds) { return Set(*this, _state, &Settings::delay, TweenState::SafeSeconds(seconds)); }
// Only a mark is set. The speed becomes a duration once the distance is known, when the tween
// begins or joins a sequence.
Tween Tween::BySpeed() { return Set(*this, _state, &Settings::bySpeed, true); }

Tween Tween::Loops(int cycles, Repeat repeat) {
  Set(*this, _state, &Settings::repeat, repeat);
  // Any negative count is endless, as the state only tests for less than zero.
  return Set(*this, _state, &Settings::cycles, cycles == 0 ? 1 : cycles);
}

Tween Tween::OnStart(Action action) { return Set(*this, _state, &Settings::onStart, std::move(action)); }
Tween Tween::OnUpdate(Action action) { return Set(*this, _state, &Settings::onUpdate, std::move(action)); }
Tween Tween::OnCycle(Action action) { return Set(*this, _state, &Settings::onCycle, std::move(action)); }
Tween Tween::OnPause(Action action) { return Set(*this, _state, &Settings::onPause, std::move(action)); }
Tween Tween::OnComplete(Action action) { return Set(*this, _state, &Settings::onComplete, std::move(action)); }

Tween Tween::OnWaypoint(std::function<void(int)> action) {
  return Set(*this, _state, &Settings::onWaypoint, std::move(action));
}

bool Tween::IsAlive() const { return _state && _state->IsAlive(); }
bool Tween::IsPlaying() const { return IsAlive() && !_state->IsPaused(); }
float Tween::Duration() const { return IsAlive() ? static_cast<float>(_state->Duration()) : 0; }

void Tween::Pause() {
  if (IsAlive()) _state->Pause();
}

void Tween::Resume() {
  if (_state) _state->Resume();
}

void Tween::Kill() {
  if (_state) _state->Kill();
}

void Tween::Complete() {
  // Completing still writes to the target, so a tween whose target is gone must not get that far.
  if (IsAlive()) _state->Complete();
}

bool Sequence::Takes(Tween tween) const {
  // Left out of a sequence that has ended, it would run on its own.
  if (!IsAlive()) tween.Kill();
  return tween.IsAlive();
}

Sequence Sequence::Then(Tween tween) {
  if (Takes(tween)) AsSequence(_state).Then(*tween._state);
  return *this;
}

Sequence Sequence::With(Tween tween) {
  if (Takes(tween)) AsSequence(_state).With(*tween._state);
  return *this;
}

Sequence Sequence::At(float seconds, Tween tween) {
  if (Takes(tween)) AsSequence(_state).At(TweenState::SafeSeconds(seconds), *tween._state);
  return *this;
}

Tween Sequence::Timer(float seconds, Action action) const {
  // On an ended sequence this gives an empty Tween, which Takes then turns down.
  return IsAlive() ? Tween(AsSequence(_state).Timer(seconds, std::move(action))) : Tween();
}

Sequence Sequence::ThenWait(float seconds) { return Then(Timer(seconds, {})); }
// The call takes no time, so the next Then starts at the same moment. It still counts as the last
// one added by Then, so a following With starts together with the call.
Sequence Sequence::ThenCall(Action action) { return Then(Timer(0, std::move(action))); }
// A call later than the end makes the sequence longer: at 5 seconds it stretches one of 2 seconds
// to 5.
Sequence Sequence::CallAt(float seconds, Action action) { return At(seconds, Timer(0, std::move(action))); }
