#pragma once

#include <vector>

#include "game/core/tutorial/gestures.h"

namespace Mirel_Tutorials {

// Plays a chain of gestures on a finger of the pool, in game time. Keep one as a member and give it each new hint:
// it ends with its owner, and gives the finger back.
//
//   _hint.Play(Tap(_oven).SetLoops(kForever));
//   _hint.Play({Tap(_cup).SetLoops(3), Drag(_cup, _tray, 1.2f)}).FingerTransform().SetScale(0.5f);
//   _hint.Hide();
class FingerTutorial : public Owner {
 public:
  // One without steps shows nothing, and is harmless to hide or stop.
  FingerTutorial() = default;
  // These take a finger at once, which shows from Play on.
  explicit FingerTutorial(TutorialPrimitiveBase primitive);
  explicit FingerTutorial(std::vector<TutorialPrimitiveBase> primitives);
  ~FingerTutorial() override { Stop(); }

  // From the first step.
  void Play();
  // The same with new steps, and without the loops and callbacks of the old ones.
  FingerTutorial& Play(TutorialPrimitiveBase primitive);
  FingerTutorial& Play(std::vector<TutorialPrimitiveBase> primitives);

  // It keeps its finger, and Show plays the active step again from its start.
  void Hide();
  void Show();
  // Gives the finger back, without the completion callbacks.
  void Stop();
  void Pause();
  // Finishes the active step at once.
  void NextStep();

  // These two count for a chain of two or more steps; a single step stops the tutorial when its own loops are over.
  FingerTutorial& SetLoops(int loops);
  FingerTutorial& OnComplete(Action action);
  // Every frame while a step plays; the last one given also runs while it is hidden.
  FingerTutorial& OnUpdate(Action action);

  bool IsPlaying() const { return _isPlaying && _finger; }
  // The finger's object; its usual scale is 0.3, and it keeps what its last user gave it.
  Object& FingerTransform() { return HeldFinger(); }

 private:
  void SetSteps(std::vector<TutorialPrimitiveBase> primitives);
  Finger& HeldFinger();
  void Halt();
  void PlayStep(std::size_t index);
  void UpdateStep();
  void CompleteStep();
  // False if one of them has destroyed or redirected this tutorial.
  bool RunCallbacks(const std::vector<Action>& callbacks);

  std::vector<TutorialPrimitiveBase> _primitiveList;
  std::size_t _activePrimitive = 0;
  int _loops = 1;
  std::vector<Action> _onCompleteCallbacks;
  std::vector<Action> _onUpdateCallbacks;
  // Empty while it holds none.
  Handle<Finger> _finger;
  // The active step's, or the ticker of the hidden state.
  Tween _tween;
  // Counts up whenever what runs is halted.
  unsigned _era = 0;
  bool _isPlaying = false;
};

}  // namespace Mirel_Tutorials
