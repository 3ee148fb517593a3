/*
 * Starts routines on the agent or on a component of the scene; a wait with a callback first
 * becomes a routine through CallAfter.
 */
#include "framework/core/services/coroutine_handler.h"

#include "engine/scene/world.h"
#include "framework/core/base/catched_exception.h"

namespace Mirel {
namespace {

class ForThisScene : public Component {};

Owner& SceneHost() {
  // Empty again once a scene load has destroyed the host, so the next call makes another.
  Handle<ForThisScene>& host = Runtime::State<Handle<ForThisScene>>();
  if (!host) host = World::Create("CoroutineOnScene").Add<ForThisScene>();
  return *host;
}

Routine CallAfter(Wait instruction, Callback<> callback, bool repeating) {
  do {
    co_await instruction;
    // Attempt logs what the callback throws, so a repeating call goes on after a failure.
    Utils::Attempt("CoroutineHandler", callback);
  } while (repeating && callback);
}

}  // namespace

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
  Owner& host = bindOnScene ? SceneHost() : CheckAgent();
  return host.Run(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(Wait instruction, Callback<> callback, bool bindOnScene, bool repeating) {
  return Start(CallAfter(instruction, std::move(callback), repeating), bindOnScene);
}

}  // namespace Mirel
