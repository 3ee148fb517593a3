/*
 * Bakes cakes in the kitchen and hands them over at the counter. Cook takes the kitchen's state
 * and current layer, finds that layer's image on the recipe card, and looks for the touchable
 * thing that matches it by picture, colour or name. Each call handles one state, and the next call
 * reads the state and the layer afresh.
 */
#include <cmath>

#include "engine/engine.h"
#include "game/core/progress/age_controller.h"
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

bool Alike(Color a, Color b) {
  // The tolerance holds for each channel by itself: 0.50 matches 0.51 but not 0.53. Alpha is not
  // compared.
  constexpr float kNear = 0.02f;
  return std::abs(a.r - b.r) < kNear && std::abs(a.g - b.g) < kNear && std::abs(a.b - b.b) < kNear;
}

// The pot whose cream has the colour of the card's.
Handle<Object> PotOf(Color cream) {
  return Sight::FirstTouchable([cream](const Object& object) {
    const Handle<Object> swirl = object.FindChild("swirl");
    // The test for the swirl must come first, as objects without one are also offered to this
    // function.
    return swirl && Alike(swirl->Get<Sprite>().Tint(), cream);
  });
}

// The box of the fruit that shows beside the card's layer.
Handle<Object> BoxFor(const Object& image) {
  for (const Handle<Object>& fruit : image.Child("Ingredients").Children()) {
    // The first fruit that shows decides, even if its box cannot be touched.
    if (Sight::IsShown(fruit)) return Sight::FirstTouchable(Sight::Named("ingredient_" + fruit->Name()));
  }
  return {};
}

// What to choose is read from the recipe card, as a child would.
void Cook(Robot& robot) {
  using enum FairCookingState;
  const auto& kitchen = World::Get("Kitchen").Get<FairSorterCookingRemadeController>();
  const Object& image = World::Get("Recipe").Child("Images").Child(kitchen.CurrentLayer());
  const Handle<Object> stand = World::Find("table_starting");

  switch (const FairCookingState state = kitchen.State()) {
    case STATE_TAKING_CORN:
      // What is already on the stand is left out, or the robot could pick up a piece with the
      // right picture that it has placed before.
      Bring(robot, Sight::FirstTouchable([&](const Object& object) {
              return !object.IsWithin(*stand) && Sight::PictureOf(object) == Sight::PictureOf(image);
            }),
            stand);
      break;
    case STATE_CHOOSING_CREAM_COLOR:
      robot.Tap(PotOf(image.Child("Cream").Get<Sprite>().Tint()));
      break;
    case STATE_TAKING_INGREDIENTS:
      Bring(robot, BoxFor(image), stand);
      break;
    case STATE_CHOOSING_PRINT:
      robot.Tap(Sight::FirstTouchable(Sight::Named(Sight::PictureOf(image.Child("Cream")))));
      break;
    case STATE_DRAWING_CREAM:
    case STATE_DRAWING_PRINT:
      // Rubbing lasts until the kitchen leaves the state that the switch began with: state keeps
      // the old value, while kitchen is a reference and is asked anew.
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
