#pragma once

#include "framework/core/services/agent_object.h"

namespace Mirel {

// Owns the routines of code that has no component: for the whole run, or with `bindOnScene` until the next scene load.
class CoroutineHandler : public AgentObject<CoroutineHandler> {
 public:
  static RoutineHandle Start(Routine routine, bool bindOnScene);
  // Calls back after the wait, once or again and again. It also ends when it finds the callback's owner gone.
  static RoutineHandle Start(Wait instruction, Callback<> callback, bool bindOnScene, bool repeating);
  static void Stop(RoutineHandle routine) { routine.Stop(); }
};

}  // namespace Mirel
