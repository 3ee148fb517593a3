/*
 * Runs a chain of gestures, one tween at a time, on a finger borrowed from the pool. Play and Show
 * lead to PlayStep, whose tween calls UpdateStep as it runs and CompleteStep at its end; that goes
 * on to the next step, starts the chain over or stops. Callbacks may replace the steps or destroy
 * the tutorial, so the methods go on only if RunCallbacks finds the tutorial alive and `_era`
 * unchanged.
 */
#include "game/core/tutorial/finger_tutorial.h"

#include <stdexcept>

#include "game/core/tutorial/finger_manager.h"

namespace Mirel_Tutorials {

FingerTutorial::FingerTutorial(TutorialPrimitiveBase primitive) { SetSteps({std::move(primitive)}); }

FingerTutorial::FingerTutorial(std::vector<TutorialPrimitiveBase> primitives) { SetSteps(std::move(primitives)); }

// The check comes first, so an empty list throws and leaves the old steps and callbacks as they
// were.
void FingerTutorial::SetSteps(std::vector<TutorialPrimitiveBase> primitives) {
  if (primitives.empty()) throw std::out_of_range("a tutorial needs at least one step");
  HeldFinger();
  _primitiveList = std::move(primitives);
  _loops = 1;
  _onCompleteCallbacks.clear();
  _onUpdateCallbacks.clear();
}

Finger& FingerTutorial::HeldFinger() {
  if (!_finger) _finger = FingerManager::GetAvaliableFinger();
  return *_finger;
}

FingerTutorial& FingerTutorial::Play(TutorialPrimitiveBase primitive) {
  return Play(std::vector<TutorialPrimitiveBase>{std::move(primitive)});
}

FingerTutorial& FingerTutorial::Play(std::vector<TutorialPrimitiveBase> primitives) {
  SetSteps(std::move(primitives));
  Play();
  return *this;
}

void FingerTutorial::Play() {
  _activePrimitive = 0;
  Show();
}

// Also the way on after Pause: PlayStep kills the paused tween and begins the step anew.
void FingerTutorial::Show() {
  if (_primitiveList.empty()) return;
  HeldFinger().Resume();
  PlayStep(_activePrimitive);
  _isPlaying = true;
}

void FingerTutorial::Halt() {
  _tween.Kill();
  ++_era;
}

void FingerTutorial::Hide() {
  if (!_finger) return;
  Halt();
  _finger->Hide();
  _isPlaying = false;
  // Its owner may be watching for the moment to show it again.
  if (!_onUpdateCallbacks.empty()) _tween = Animate(0, 1, 1).Loops(kForever).OnUpdate(_onUpdateCallbacks.back());
}

void FingerTutorial::Stop() {
  Halt();
  if (_finger) _finger->Release();
  _finger = nullptr;
  _isPlaying = false;
}

void FingerTutorial::Pause() {
  if (!_finger || _primitiveList.empty()) return;
  if (!_finger->IsRunning()) Halt();
  if (_primitiveList[_activePrimitive]._pausesTween) _tween.Pause();
  _finger->Pause();
  _isPlaying = false;
}

void FingerTutorial::NextStep() {
  if (_finger && !_primitiveList.empty()) CompleteStep();
}

FingerTutorial& FingerTutorial::SetLoops(int loops) {
  _loops = loops;
  return *this;
}

FingerTutorial& FingerTutorial::OnComplete(Action action) {
  _onCompleteCallbacks.push_back(std::move(action));
  return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Action action) {
  _onUpdateCallbacks.push_back(std::move(action));
  return *this;
}

// A finger must be held and `index` must lie within the list, as neither is checked here.
void FingerTutorial::PlayStep(std::size_t index) {
  Halt();
  _activePrimitive = index;
  _tween = _primitiveList[index].Play(*this, *_finger);
  _tween.OnUpdate([this] { UpdateStep(); }).OnComplete([this] { CompleteStep(); });
}

void FingerTutorial::UpdateStep() {
  if (!_finger) return Stop();
  const TutorialPrimitiveBase& step = _primitiveList[_activePrimitive];
  if (step._onFrame) step._onFrame(*_finger);
  if (RunCallbacks(step._onUpdateCallbacks)) RunCallbacks(_onUpdateCallbacks);
}

void FingerTutorial::CompleteStep() {
  Halt();
  if (!RunCallbacks(_primitiveList[_activePrimitive]._onCompleteCallbacks)) return;
  if (_primitiveList.size() == 1 || !_finger) return Stop();
  if (_activePrimitive + 1 < _primitiveList.size()) return PlayStep(_activePrimitive + 1);
  // With `SetLoops(2)` the count is 1 after the first pass, which replays the chain, and 0 after
  // the second, which ends it.
  if (--_loops > 0) return PlayStep(0);
  // The finger goes back before the callbacks run, so one of them can start a new chain that this
  // Stop does not end.
  Stop();
  RunCallbacks(_onCompleteCallbacks);
}

// A callback that leads to Halt, as Play and Stop do, raises `_era` and makes the result false.
// The callbacks after it still run, unless the tutorial is gone.
bool FingerTutorial::RunCallbacks(const std::vector<Action>& callbacks) {
  const Handle<FingerTutorial> self = *this;
  const unsigned era = _era;
  // A copy, since a callback may replace the steps or destroy the tutorial.
  for (const Action& callback : std::vector(callbacks)) {
    if (self) callback();
  }
  return self && _era == era;
}

}  // namespace Mirel_Tutorials
