#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "tests/robots/robot.h"

namespace {

// A menu icon that looks like something in the wish cloud.
Handle<Object> Wished() {
  for (const Handle<Object>& wish :
       Sight::AllShown([](const Object& each) { return Text::Contains(each.Path(), "_container/"); })) {
    if (const Handle<Object> match = Sight::FirstTouchable(Sight::Named(wish->Name()))) return match;
  }
  return {};
}

const RobotFor kCafeFeeding({"CafeFeeding"}, [](Robot& robot) {
  if (robot.Tap(Sight::FirstTouchable(Sight::Named("char_")))) return;
  // Whatever a machine has made must go on the tray, even if it is wrong.
  for (const Handle<Object>& product : World::Get("available_orders").Children()) {
    if (Sight::IsTouchable(product) && robot.Tap(product)) return;
  }
  robot.Tap(Wished());
});

}  // namespace
