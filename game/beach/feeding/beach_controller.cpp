/*
 * Sets up and runs the beach's feeding game on top of the base controller. ListFields gathers an
 * example object for each food into one map, and LoadInfo later turns every entry of that map into
 * stock for the trays, so the fields have to be bound first. LoadInfo also seats the onlookers and
 * starts the spoken introduction. After that, FUpdate does no more than pass presses on to the
 * icebox.
 */
#include "game/beach/feeding/beach_controller.h"

#include "game/beach/feeding/beach_icebox.h"

namespace {

constexpr int kCopiesOfEachFood = 6;

}  // namespace

void BeachController::ListFields(Fields& fields) {
  BaseFeedingController::ListFields(fields);
  fields.Required("icebox", _icebox);
  fields.Required("leoPapaAnimator", _leoPapaAnimator);
  fields.Required("jiraffeDadAnimator", _jiraffeDadAnimator);
  fields.Required("jiraffeMomAnimator", _jiraffeMomAnimator);
  // Indexing creates the map entry, so LoadInfo stocks exactly the kinds bound here. TraySupply
  // ignores a request for a kind that was never stocked.
  fields.Required("drinkYellow", _examples[BeachFood::FOOD_DRINK_YELLOW]);
  fields.Required("drinkRed", _examples[BeachFood::FOOD_DRINK_RED]);
  fields.Required("drinkGreen", _examples[BeachFood::FOOD_DRINK_GREEN]);
  fields.Required("drinkOrange", _examples[BeachFood::FOOD_DRINK_ORANGE]);
  fields.Required("fruitDarkblue", _examples[BeachFood::FOOD_FRUIT_DARKBLUE]);
  fields.Required("fruitGreen", _examples[BeachFood::FOOD_FRUIT_GREEN]);
  fields.Required("fruitOrange", _examples[BeachFood::FOOD_FRUIT_ORANGE]);
  fields.Required("fruitStrange", _examples[BeachFood::FOOD_FRUIT_STRANGE]);
  fields.Required("fruitPink", _examples[BeachFood::FOOD_FRUIT_PINK]);
  fields.Required("fruitBrown", _examples[BeachFood::FOOD_FRUIT_BROWN]);
}

void BeachController::LoadInfo() {
  // Out of step, so that they do not breathe and blink as one.
  _jiraffeDadAnimator->PlayState("idle_sit", 0.3f);
  _jiraffeMomAnimator->PlayState("idle_sit", 0.6f);
  _leoPapaAnimator->PlayState("idle_sit", 0.9f);
  _destroyableTweens.push_back(After(1, Clock::Game, [this] { Introduce(); }));
  for (const auto& [type, example] : _examples) Trays().Stock(type, *example, kCopiesOfEachFood);
}

void BeachController::Introduce() {
  // The first line's length is the delay before the second, so the two never overlap.
  const float seconds = AudioPlayer::Instance().PlaySpeech("zb-32");
  _destroyableTweens.push_back(After(seconds, Clock::Game, [] { AudioPlayer::Instance().PlaySpeech("zb-33"); }));
}

void BeachController::FUpdate() {
  if (!mouseDown) return;
  // Whatever lies under the press is passed on unfiltered, since TapDoor sorts out the doors
  // itself. A press on nothing gives an empty handle and stops here.
  if (const Handle<Collider> touched = TouchedColliderWorld()) _icebox->TapDoor(*touched);
}
