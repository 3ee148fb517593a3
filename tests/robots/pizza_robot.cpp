/*
 * Registers the moves for the scenes CafeSorter and CafeCooking. The counter move hands the box to
 * the first client shown; the kitchen move rubs the surfaces, then brings dough balls, then wanted
 * containers. A call makes at most one gesture and keeps no state, so the next call judges by the
 * screen afresh.
 */
#include "engine/draw/camera.h"
#include "engine/scene/world.h"
#include "game/cafe/pizza/cooking_pizza_controller.h"
#include "game/core/progress/age_controller.h"
#include "tests/robots/robot.h"

namespace {

using Fendrel::Controllers::CafeCookingState;

void Bring(Robot& robot, Handle<Object> thing, Handle<Object> target) {
  if (AgeController::IsAge(Age::AGE_TWO_PLUS)) {
    robot.Tap(thing);
  } else {
    robot.Drag(thing, target);
  }
}

// The container of the first icon on the menu that is not already shrinking away.
Handle<Object> WantedContainer() {
  const Handle<Object> icon =
      Sight::FirstShown([](const Object& each) { return each.FindChild("plate") && !Tweens::AnyOn(each); });
  if (!icon) return {};
  // The container is matched by the name of the icon's parent.
  return Sight::FirstTouchable(Sight::Named(icon->Parent()->Name()));
}

const RobotFor kPizzaCounter({"CafeSorter"}, [](Robot& robot) {
  const Handle<Object> box = World::Find("pissa_pack");
  if (!Sight::IsTouchable(box)) return;
  // Those who have been served are gone, so the first of the queue is at the counter.
  const Handle<Object> client =
      Sight::FirstShown([](const Object& each) { return bool(each.FindChild("helper_cloud")); });
  if (AgeController::IsAge(Age::AGE_TWO_PLUS)) {
    robot.Tap(box);
  } else {
    robot.Drag(box, Camera::Main().ToScreen(client->Position()));
  }
});

const RobotFor kPizzaKitchen({"CafeCooking"}, [](Robot& robot) {
  for (const char* name : {"roll_dough", "sauce"}) {
    const Handle<Object> surface = World::Find(name);
    // A surface out of reach goes in as null, so Rub returns false and the loop goes on.
    if (robot.Rub(Sight::IsTouchable(surface) ? surface : nullptr, [surface] { return !Sight::IsTouchable(surface); }))
      return;
  }
  if (World::Find<Fendrel::Controllers::CookingPizzaController>()->State() != CafeCookingState::MOVE_INGREDIENT_STATE)
    return;
  const Handle<Object> ball = Sight::FirstTouchable(Sight::Showing("dough_ball"));
  // With neither a ball nor a container the handle is empty, and nothing is touched.
  Bring(robot, ball ? ball : WantedContainer(), World::Find("table_surface"));
});

}  // namespace
