#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/tutorial/finger_tutorial.h"

namespace Fendrel::Controllers {

// What the pizza kitchen says and shows. A thing to take pulses for those who tap; for the others, a finger drags it.
// Fields: `target`, where things are dragged to; `rollDough` and `useSouse`, the two ends of each of those gestures.
class KitchenHints : public Component {
 public:
  // After a pause, unless the dough is taken first.
  void ShowDoughTutorial(const Object& balls);
  void StopDoughTutorial();
  void ShowDoughRollTutorial();
  // These two run `then` when the line has been spoken and the child may begin.
  void FillSouceTutorial(const Action& then);
  void CoockingPizzaTutorial(Object& firstContainer, const Action& then);

  void PointAtContainer(Object& container);
  void SayRight();
  void SayWrong(bool alreadyUsed);

  void ListFields(Fields& fields) override;

 private:
  void PointAtDough(Object& ball);
  void ShowDrag(Mirel_Tutorials::Place from, Mirel_Tutorials::Place to);

  Handle<Object> _target;
  std::vector<Handle<Object>> _rollDough;
  std::vector<Handle<Object>> _useSouse;

  Mirel_Tutorials::FingerTutorial _finger;
  Tween _doughHint;
};

}  // namespace Fendrel::Controllers
