#pragma once

#include "engine/base/callback.h"
#include "engine/time/routine.h"

// Delayed calls that, unlike Owner::After, are no tweens, and so go on in real time through a pause. They end with the
// callback's owner and, unless `undestroyable`, with the scene.
namespace Mirel::DelayedCallHandler {

// In game time.
RoutineHandle DelayedCallScaled(Callback<> callback, float t, bool undestroyable);

// A time shorter than the last frame means the next frame, and gives an empty handle. Throws without a callback.
RoutineHandle Invoke(Callback<> callback, float time, Clock clock, bool undestroyable);

// First after one period. Throws without a callback or a positive period.
RoutineHandle InvokeRepeating(Callback<> callback, float repeat_rate, Clock clock, bool undestroyable);

}  // namespace Mirel::DelayedCallHandler
