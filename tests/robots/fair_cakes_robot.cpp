#include "engine/engine.h"
#include "game/core/progress/age_controller.h"
#include "game/fair/cakes/cake_layer_view.h"
#include "game/fair/cakes/fair_sorter_cooking_remade_controller.h"
#include "tests/robots/robot.h"

namespace {

void Bring(Robot& robot, Handle<Object> thing, Handle<Object> target) {
  if (AgeController::IsAge(Age::AGE_FIVE_PLUS)) {
    robot.Drag(thing, target);
  } else {
    robot.Tap(thing);
  }
}

Handle<Object> PotOf(Color color) {
  for (const FairSorterCream cream : EnumValues<FairSorterCream>()) {
    if (GetNeededCreamColor(cream) == color) return Sight::FirstTouchable(Sight::Named(EnumName(cream)));
  }
  return {};
}

Handle<Object> BoxFor(const CakeLayerView& image) {
  for (const FairSorterIngredient fruit : EnumValues<FairSorterIngredient>()) {
    if (Sight::IsShown(image.Fruit(fruit))) return Sight::FirstTouchable(Sight::Named(EnumName(fruit)));
  }
  return {};
}

// What to choose is read from the recipe card, as a child would.
void Cook(Robot& robot) {
  using enum FairCookingState;
  const auto& kitchen = World::Get("Kitchen").Get<FairSorterCookingRemadeController>();
  const auto& image = World::Get("Recipe").Child("Images").Child(kitchen.CurrentLayer()).Get<CakeLayerView>();
  const Handle<Object> stand = World::Find("table_starting");

  switch (const FairCookingState state = kitchen.State()) {
    case STATE_TAKING_CORN:
      Bring(robot, Sight::FirstTouchable([&](const Object& object) {
              return !object.IsWithin(*stand) && Sight::PictureOf(object) == Sight::PictureOf(image.Self());
            }),
            stand);
      break;
    case STATE_CHOOSING_CREAM_COLOR:
      robot.Tap(PotOf(image.Cream().Tint()));
      break;
    case STATE_TAKING_INGREDIENTS:
      Bring(robot, BoxFor(image), stand);
      break;
    case STATE_CHOOSING_PRINT:
      robot.Tap(Sight::FirstTouchable(Sight::Named(Sight::PictureOf(image.Cream().Self()))));
      break;
    case STATE_DRAWING_CREAM:
    case STATE_DRAWING_PRINT:
      robot.Rub(Sight::FirstTouchable([](const Object& object) { return object.Name() == "Cream"; }),
                [&] { return kitchen.State() != state; });
      break;
    default:
      break;
  }
}

const RobotFor kCakeKitchen({"FairCooking"}, Cook);

const RobotFor kCakeCounter({"FairSorter"}, [](Robot& robot) {
  Bring(robot, Sight::FirstTouchable(Sight::Named("cake")), Sight::FirstTouchable(Sight::Named("char_")));
});

}  // namespace
