/*
 * Collects actions in one locked queue and runs them in the agent's update. OnUpdate takes the
 * whole queue at once, so an action added while others run waits for the next update.
 */
#include "framework/core/services/next_frame_call.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/system/preferences.h"
#include "framework/core/base/catched_exception.h"

namespace Mirel {
namespace {

struct Queue {
  bool Holds(const Callback<>& action) const { return std::ranges::find(actions, action) != actions.end(); }

  std::mutex mutex;
  std::vector<Callback<>> actions;
  // Spares an idle frame the lock.
  std::atomic<bool> pending = false;
};

}  // namespace

void NextFrameCall::Add(Callback<> action) { Enqueue(std::move(action), false); }

void NextFrameCall::AddOneTimeCall(Callback<> action) { Enqueue(std::move(action), true); }

bool NextFrameCall::Contains(const Callback<>& action) {
  Queue& queue = Runtime::State<Queue>();
  const std::scoped_lock lock(queue.mutex);
  return queue.Holds(action);
}

void NextFrameCall::SavePrefs() { AddOneTimeCall({CheckAgent(), &Preferences::StartSave}); }

void NextFrameCall::Enqueue(Callback<> action, bool once) {
  if (action.IsEmpty()) {
    Log::Error("NextFrameCall Add empty Action");
    return;
  }
  if (Runtime::OnMainThread()) Utils::Attempt("NextFrameCall", [] { CheckAgent(); });
  Queue& queue = Runtime::State<Queue>();
  const std::scoped_lock lock(queue.mutex);
  // Tested under the lock that also covers the push, so two threads cannot both add an equal
  // action.
  if (once && queue.Holds(action)) return;
  queue.actions.push_back(std::move(action));
  queue.pending = true;
}

void NextFrameCall::OnUpdate() {
  Queue& queue = Runtime::State<Queue>();
  if (!queue.pending) return;
  {
    const std::scoped_lock lock(queue.mutex);
    // The actions run after the lock is released, because one that calls Add would lock the same
    // mutex again.
    _buffer.swap(queue.actions);
    queue.pending = false;
  }
  for (const Callback<>& action : _buffer) Utils::Attempt("NextFramecall", action);
  // Without this, the next swap would put the finished actions back into the queue.
  _buffer.clear();
}

}  // namespace Mirel
