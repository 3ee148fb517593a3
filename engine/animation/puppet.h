#pragma once

#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/base/handle.h"

class Object;
class Visual;

// The objects of one tree that a state machine's clips move. A part keeps its role when it is renamed. While it hangs
// under another parent it is left alone, with all below it, and so is one that has been destroyed.
class Puppet {
 public:
  // Looks up the parts that it does not have yet.
  void Bind(const StateMachine& machine, Object& root);
  // Fails the clip's file unless the tree has all that the state animates.
  void Check(const StateMachine::State& state) const;
  // The state's clip does not fit the tree, and none of the parts that it names below the top is there.
  bool IsStrangerTo(const StateMachine::State& state) const;

  // The next poses of this state can be blended with the pose of this moment.
  void Remember(const StateMachine::State& state);
  // `weight` runs from the remembered pose at 0 to the clip's at 1.
  void Pose(const StateMachine::State& state, float time, float weight);

 private:
  struct Part {
    int parent = -1;
    Handle<Object> object;
    Handle<Visual> visual;
    // The object, if it is in its place.
    Object* present = nullptr;
  };

  void FindPresent();

  std::vector<Part> _parts;
  std::vector<float> _remembered;
};
