/*
 * Plays the burger game's two scenes, with Serve at the counter and Cook in the kitchen. Each call
 * reads the game's own state, makes the move that is due and returns, so progress comes from being
 * called again. When the state has no move for the robot, the call touches nothing.
 */
#include "engine/engine.h"
#include "game/circus/burgers/cicrus_sorter_cooking_controller.h"
#include "game/circus/burgers/circus_dish.h"
#include "game/circus/burgers/circus_sorter_controller.h"
#include "game/circus/burgers/circus_sorter_tab.h"
#include "game/core/progress/age_controller.h"
#include "tests/robots/robot.h"

namespace {

void Bring(Robot& robot, Handle<Object> thing, Handle<Object> target) {
  if (AgeController::IsAge(Age::AGE_FIVE_PLUS)) {
    robot.Drag(thing, target);
  } else {
    // The target plays no part here: a tap alone has to send the thing on its way.
    robot.Tap(thing);
  }
}

// As a child finds it: the thing that shows the picture that is outlined in the tab.
Handle<Object> OutlinedThing() {
  const Sight::Test matches = Sight::Showing(World::Find<CircusSorterTab>()->GetCurrentInfo().icon->Name());
  return Sight::FirstTouchable([&](const Object& thing) {
    // A thing with a "heap" below it is judged by the heap's picture, any other by its own.
    const Handle<Object> heap = thing.FindChild("heap");
    return matches(heap ? *heap : thing);
  });
}

void Serve(Robot& robot) {
  using enum CircusSorterController::FoodState;
  const auto food = World::Find<CircusSorterController>()->Food();
  if (food == Waiting) robot.Tap(World::Find("Food"));
  if (food == Packed) Bring(robot, World::Find("Food"), Sight::FirstTouchable(Sight::Named("Character_")));
}

void Cook(Robot& robot) {
  using enum CircusSorterCookingState;
  const Handle<CircusDish> dish = World::Find<CircusDish>();
  switch (World::Find<CicrusSorterCookingController>()->State()) {
    case STATE_TAKE_BUN_BOTTOM:
      return Bring(robot, dish->Buns(), dish->Plate());
    case STATE_SELECT_SAUCE:
      robot.Tap(OutlinedThing());
      return;
    case STATE_DRAW_SAUCE: {
      const Handle<Object> sauce = dish->BottomBun().Child(0);
      // The sauce's collider being switched off is the sign that it is drawn, so that is the
      // condition handed to Rub.
      robot.Rub(sauce, [sauce] { return !sauce->Get<Collider>().IsEnabled(); });
      return;
    }
    case STATE_TAKE_INGRIDIENTS:
    case STATE_TAKE_BUN_TOP:
      return Bring(robot, OutlinedThing(), dish->BottomBun());
    case STATE_ALL_DONE:
      return;
  }
}

const RobotFor kBurgerCounter({"CircusSorter"}, Serve);
const RobotFor kBurgerKitchen({"CircusCooking"}, Cook);

}  // namespace
