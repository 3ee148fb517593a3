#pragma once

#include <vector>

#include "framework/core/services/agent_object.h"

namespace Mirel {

// Runs actions on the main thread at its next update. Any thread may add them, once the main thread has added one.
//
//   NextFrameCall::Add({*this, &Panel::Refresh});
class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  static void Add(Callback<> action);
  // Unless an equal action is waiting.
  static void AddOneTimeCall(Callback<> action);
  static bool Contains(const Callback<>& action);

  // However often it is asked for in a frame, the preferences are saved once. Main thread only.
  static void SavePrefs();

 private:
  static void Enqueue(Callback<> action, bool once);
  void OnUpdate() override;

  std::vector<Callback<>> _buffer;
};

}  // namespace Mirel
