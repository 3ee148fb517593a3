/*
 * Keeps the start-up switch in the runtime's state; Done turns an off switch into an exception
 * that ends the hook calling it.
 */
#include "framework/core/settings/awake_static.h"

#include "engine/runtime.h"
#include "framework/core/base/catched_exception.h"

namespace Mirel::AwakeStatic {
namespace {

struct Switch {
  bool enabled = true;
};

}  // namespace

void Done() {
  if (!Runtime::State<Switch>().enabled) throw SkipAwakeStatic();
}

void SetEnabled(bool enabled) { Runtime::State<Switch>().enabled = enabled; }

void RunHook(void (*hook)()) { Utils::Attempt("Start-up", hook); }

}  // namespace Mirel::AwakeStatic
