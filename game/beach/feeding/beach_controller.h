#pragma once

#include <map>

#include "game/beach/feeding/base_feeding_controller.h"

class BeachIcebox;

BOOST_DEFINE_ENUM_CLASS(BeachFood, FOOD_DRINK_YELLOW, FOOD_DRINK_RED, FOOD_DRINK_GREEN, FOOD_DRINK_ORANGE,
                        FOOD_FRUIT_DARKBLUE, FOOD_FRUIT_GREEN, FOOD_FRUIT_ORANGE, FOOD_FRUIT_STRANGE, FOOD_FRUIT_PINK,
                        FOOD_FRUIT_BROWN)

// The beach's feeding game: fruit from a stand, and drinks from a cool box.
// Fields: `icebox`; the three seated onlookers `leoPapaAnimator`, `jiraffeDadAnimator` and `jiraffeMomAnimator`; the
// example of each food's pool, `drinkYellow` to `fruitBrown`; and those of BaseFeedingController.
class BeachController : public BaseFeedingController<BeachFood> {
 public:
  void ListFields(Fields& fields) override;

 private:
  void LoadInfo() override;
  void FUpdate() override;

  void Introduce();

  Handle<BeachIcebox> _icebox;
  Handle<Animator> _leoPapaAnimator;
  Handle<Animator> _jiraffeDadAnimator;
  Handle<Animator> _jiraffeMomAnimator;
  std::map<BeachFood, Handle<Object>> _examples;
};
