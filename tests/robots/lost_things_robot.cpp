#include "engine/scene/world.h"
#include "game/core/progress/age_controller.h"
#include "tests/robots/robot.h"

namespace {

const RobotFor kLostThings({"CafeFind"}, [](Robot& robot) {
  if (robot.Tap(Sight::FirstTouchable(Sight::Named("char_")))) return;

  // A guest takes nothing before its patience shows, nor while a thing is being ticked off.
  if (!Sight::FirstShown(Sight::Named("patience_bar")) || Sight::FirstShown(Sight::Named("tick"))) return;
  const Handle<Object> wish =
      Sight::FirstShown([](const Object& each) { return each.Parent() && each.Parent()->Name() == "lost_things"; });
  if (!wish) return;

  const Handle<Object> thing = Sight::FirstTouchable(Sight::Showing(Sight::PictureOf(wish)));
  if (AgeController::IsAge(Age::AGE_TWO_PLUS)) {
    robot.Tap(thing);
  } else {
    robot.Drag(thing, World::Find("cafe_find/table"));
  }
});

}  // namespace
