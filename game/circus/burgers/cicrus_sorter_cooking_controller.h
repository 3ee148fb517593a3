#pragma once

#include "game/circus/burgers/circus_sorter_order.h"
#include "game/circus/burgers/circus_sorter_scene.h"

class CircusDish;
class CircusLarder;
class CircusRecipe;
class CircusSauceBar;
class GameHud;

// Play runs from the bottom bun through the sauce and the ingredients to the top bun.
BOOST_DEFINE_ENUM_CLASS(CircusSorterCookingState, STATE_TAKE_BUN_BOTTOM, STATE_TAKE_INGRIDIENTS, STATE_SELECT_SAUCE,
                        STATE_DRAW_SAUCE, STATE_TAKE_BUN_TOP, STATE_ALL_DONE)

// The burger kitchen: leads the child through the counter's order, and goes back with it. It never ends the game.
// Fields: `recipe`, `dish`, `sauces`, `larder`.
class CicrusSorterCookingController : public CircusSorterScene {
 public:
  CircusSorterCookingState State() const { return _sceneState; }
  const CircusSorterOrder& Order() const { return *_trip.order; }

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void SUpdate() override;
  void OnDropped(Object& thing, Handle<Object> target) override;

  void LoadOrder();
  void OnPressed(Object& pressed);
  void OnSourcePressed(const Object& source);
  // Starts the drag of the older children, or does the step for the younger ones.
  void Take(Object& thing, Object& target);
  bool IsNeededIngridient(CircusSorterIngridient ingridient) const;
  bool IsIngridientDue(CircusSorterIngridient ingridient) const;

  void OnBunsDropped();
  void OnSauceSelected();
  void OnSaucePaintFinished();
  void OnIngridientDropped(Object& part, CircusSorterIngridient ingridient);
  void OnBunTopClosed();

  void HintNextIngridient();
  Tween MoveCamera(Vec2 position, float size);

  Handle<CircusRecipe> _recipe;
  Handle<CircusDish> _dish;
  Handle<CircusSauceBar> _sauces;
  Handle<CircusLarder> _larder;

  Handle<GameHud> _hud;
  CircusKitchenTrip _trip;
  CircusSorterCookingState _sceneState = CircusSorterCookingState::STATE_TAKE_BUN_BOTTOM;
  std::vector<CircusSorterIngridient> _ingridientsLeft;
  bool _saucePainted = false;
  Tween _introSpeechTween;
  Tween _cameraMove;
};
