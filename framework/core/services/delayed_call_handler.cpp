/*
 * Turns a delay into a routine of CoroutineHandler, or into an action of NextFrameCall when it is
 * shorter than a frame.
 */
#include "framework/core/services/delayed_call_handler.h"

#include <stdexcept>

#include "framework/core/services/coroutine_handler.h"
#include "framework/core/services/next_frame_call.h"

namespace Mirel::DelayedCallHandler {
namespace {

void Require(const Callback<>& callback) {
  if (callback.IsEmpty()) throw std::invalid_argument("callback cannot be empty");
}

}  // namespace

RoutineHandle DelayedCallScaled(Callback<> callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(Wait::Seconds(t, Clock::Game), std::move(callback), !undestroyable, false);
}

RoutineHandle Invoke(Callback<> callback, float time, Clock clock, bool undestroyable) {
  Require(callback);
  // With a last frame of 0.02 s, a time of 0.01 is queued and 0.02 starts a routine. Zero and
  // negative times are queued too.
  if (time < Frame::Delta(Clock::Game)) {
    NextFrameCall::Add(std::move(callback));
    return {};
  }
  return CoroutineHandler::Start(Wait::Seconds(time, clock), std::move(callback), !undestroyable, false);
}

RoutineHandle InvokeRepeating(Callback<> callback, float repeat_rate, Clock clock, bool undestroyable) {
  Require(callback);
  // Written as a negation so that NaN is refused along with zero and negative periods.
  if (!(repeat_rate > 0)) throw std::invalid_argument("repeat_rate cannot be zero");
  return CoroutineHandler::Start(Wait::Seconds(repeat_rate, clock), std::move(callback), !undestroyable, true);
}

}  // namespace Mirel::DelayedCallHandler
